/*
 * Checks when tween callbacks fire and what they may do while running: throw, kill their tween,
 * replace a callback or move the playhead. The tests build tweens, advance frames with step() and
 * compare the journal, where note() records its label with the frame number. That number runs on
 * through a test, so later expectations include the frames stepped earlier.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log.h"
#include "engine/tween/tweens.h"
#include "tween_fixture.h"

namespace {

using engine::Log;
using engine::LogLevel;
using engine::Tweens;
using tween_testing::Journal;

class Callbacks : public tween_testing::TweenTest {};

TEST_F(Callbacks, FireInOrderStartUpdatesStepsCompleteKill) {
    int updates = 0;
    valueTo(1.0f, 0.05f)
        .setLoops(2)
        .setDelay(0.05f)
        .onStart(note("start"))
        .onUpdate([&] { ++updates; })
        .onStepComplete(note("step"))
        .onComplete(note("complete"))
        .onKill(note("kill"));
    step(9);
    // Delay and cycles take 0.05 s, or 3 frames, each. The delay runs out exactly at frame 3, so
    // start and the first update already come there, and the cycles end at 6 and 9.
    EXPECT_EQ(journal, (Journal{"start@3", "step@6", "step@9", "complete@9", "kill@9"}));
    EXPECT_EQ(updates, 7);  // frames 3 to 9, once each
}

TEST_F(Callbacks, ACallbackThatThrowsIsLoggedAndTheLibraryGoesOn) {
    float other = 0.0f;
    valueTo(1.0f, 0.1f)
        .onUpdate([] { throw std::runtime_error("update boom"); })
        .onComplete([] { throw std::runtime_error("complete boom"); })
        .onKill(note("killed anyway"));
    Tweens::to<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.1f).onComplete(note("other done"));
    step(6);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(other, 1.0f);
    // 0.1 s is 6 frames and the update throws in each of them: an exception neither removes the
    // callback nor keeps the value from its end.
    EXPECT_EQ(Log::count(LogLevel::Exception, "update boom"), 6u);
    EXPECT_EQ(Log::count(LogLevel::Exception, "complete boom"), 1u);
    EXPECT_EQ(journal, (Journal{"killed anyway@6", "other done@6"}));

    // Sequence callbacks and delayed calls too.
    Tweens::sequence().appendCallback([] { throw std::runtime_error("sequence boom"); }).appendCallback(note("next"));
    Tweens::delayedCall(0.0f, [] { throw std::runtime_error("delayed boom"); });
    step();
    EXPECT_EQ(Log::count(LogLevel::Exception, "sequence boom"), 1u);
    EXPECT_EQ(Log::count(LogLevel::Exception, "delayed boom"), 1u);
    EXPECT_EQ(journal.back(), "next@7");
}

TEST_F(Callbacks, AGetterOrSetterThatThrowsKillsOnlyItsOwnTween) {
    auto broken =
        Tweens::to<float>([]() -> float { throw std::runtime_error("getter boom"); }, [](float) {}, 1.0f, 1.0f)
            .onComplete(note("never"))
            .onKill(note("broken killed"));
    auto fine = valueTo(1.0f, 0.5f);
    step(30);
    EXPECT_FALSE(broken.isActive());
    EXPECT_EQ(value, 1.0f);
    // The getter first runs when the tween starts, in frame 1. The throw kills the tween there, so
    // onKill is called and onComplete is not.
    EXPECT_EQ(Log::count(LogLevel::Exception, "getter boom"), 1u);
    EXPECT_EQ(journal, (Journal{"broken killed@1"}));
}

TEST_F(Callbacks, ACallbackMayKillOrReplaceItsOwnTween) {
    auto t = valueTo(1.0f, 1.0f);
    t.onUpdate([&] {
        if (value >= 0.25f) t.kill();
    });
    t.onStepComplete(note("never"));
    step(30);
    EXPECT_NEAR(value, 0.25f, 1e-5);
    EXPECT_FALSE(t.isActive());

    auto u = valueTo(2.0f, 0.05f);
    u.onComplete([&, u]() mutable {
        u.onComplete(note("replaced"));  // the running callback is kept alive until it returns
        journal.push_back("first");
    });
    step(3);
    EXPECT_EQ(journal, (Journal{"first"}));
}

TEST_F(Callbacks, ACallbackThatMovesItsOwnTweenTakesOverFromTheAdvanceThatCalledIt) {
    int steps = 0;
    auto t = valueTo(1.0f, 0.1f).setLoops(3).onComplete(note("complete"));
    t.onStepComplete([&] {
        if (++steps == 1) t.goTo(0.05f, true);  // back into the first cycle
    });
    step(6);
    EXPECT_NEAR(value, 0.5f, 1e-4);
    EXPECT_EQ(t.completedLoops(), 0);
    step(15);
    // At frame 6 the jump puts the tween back 3 frames into its first cycle. The cycles then end
    // at frames 9, 15 and 21, which makes 4 calls with the first.
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(journal, (Journal{"complete@21"}));

    // A sequence restarted by one of its callbacks does not run the rest of that pass.
    journal.clear();
    value = 0.0f;
    int calls = 0;
    engine::Sequence sequence = Tweens::sequence();
    sequence.append(valueTo(1.0f, 0.2f))
        .appendCallback([&] {
            if (++calls == 1) sequence.restart();
        })
        .appendCallback(note("after"));
    step(12);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(journal.empty());
    step(12);
    EXPECT_EQ(value, 1.0f);
    // The first pass ends at frame 21 + 12 = 33 and restarts before "after" is reached. The second
    // ends at 45, where calls is already 2 and the pass runs through.
    EXPECT_EQ(journal, (Journal{"after@45"}));
}

}  // namespace
