/*
 * Checks the operations that steer tweens from outside: kill, complete, rewind, pause, restart,
 * goTo, counting and waiting in a task. The ById tests run the same steps once per Finder, so
 * lookup by string, object, identity or target must give the same results. The Control tests then
 * cover single handles, endless tweens and callbacks that start new tweens. Frames are 1/60 s, so
 * a tween of one second is halfway after step(30).
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "engine/tasks/task.h"
#include "engine/tasks/wait.h"
#include "engine/tween/tweens.h"
#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::TweenId;
using engine::Tweens;
using engine::Vector3;
using tween_testing::Journal;

// The same operations must find tweens by every kind of id, and by target.
struct Finder {
    const char* name;
    // Marks the tween so that the operations below find it, given a scene object to use.
    std::function<void(engine::Tween&, engine::GameObject&)> mark;
    // The bool asks for completion before the kill. The result is the number of tweens hit.
    std::function<int(engine::GameObject&, bool)> kill;
    std::function<int(engine::GameObject&)> complete;
    std::function<int(engine::GameObject&)> rewind;
    std::function<bool(engine::GameObject&)> isTweening;
};

// gtest finds PrintTo by argument-dependent lookup and uses it in failure messages instead of
// dumping the bytes of the struct.
void PrintTo(const Finder& f, std::ostream* os) { *os << f.name; }

// Its address is what matters, as the key of an identity id; the value is not read.
int sentinel = 0;

// Each row pairs a way of marking a tween with the calls that must find it. The ObjectId and
// Target rows pass the object in some calls and its transform in others, so both must lead to the
// same tween.
const std::vector<Finder> kFinders = {
    {"StringId", [](auto& t, auto&) { t.setId("hexring"); }, [](auto&, bool c) { return Tweens::kill("hexring", c); },
     [](auto&) { return Tweens::complete("hexring"); }, [](auto&) { return Tweens::rewind("hexring"); },
     [](auto&) { return Tweens::isTweening("hexring"); }},
    {"ObjectId", [](auto& t, auto& o) { t.setId(o.transform()); },
     [](auto& o, bool c) { return Tweens::kill(o.transform(), c); }, [](auto& o) { return Tweens::complete(o); },
     [](auto& o) { return Tweens::rewind(o); }, [](auto& o) { return Tweens::isTweening(o.transform()); }},
    {"IdentityId", [](auto& t, auto&) { t.setId(TweenId::identity(&sentinel)); },
     [](auto&, bool c) { return Tweens::kill(TweenId::identity(&sentinel), c); },
     [](auto&) { return Tweens::complete(TweenId::identity(&sentinel)); },
     [](auto&) { return Tweens::rewind(TweenId::identity(&sentinel)); },
     [](auto&) { return Tweens::isTweening(TweenId::identity(&sentinel)); }},
    {"Target", [](auto& t, auto& o) { t.setTarget(o); },
     [](auto& o, bool c) { return Tweens::killTarget(o.transform(), c); },
     [](auto& o) { return Tweens::completeTarget(o); }, [](auto& o) { return Tweens::rewindTarget(o.transform()); },
     [](auto& o) { return Tweens::isTweeningTarget(o); }},
};

// The marked tween drives the fixture's value and the unmarked one a separate float, so a lookup
// that matches too much shows up in the returned counts.
class ById : public tween_testing::TweenTest, public testing::WithParamInterface<Finder> {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        marker = &object("marker");
        bystander = &object("bystander");
    }
    // A marked tween and an unmarked one on the same value kind.
    engine::Tween marked(float end = 1.0f) {
        auto t = valueTo(end, 1.0f).onComplete(note("complete")).onKill(note("kill"));
        GetParam().mark(t, *marker);
        // Same kind of tween, other target, no id: never touched by what finds the marked one.
        other = Tweens::to<float>([this] { return otherValue; }, [this](float v) { otherValue = v; }, 1.0f, 1.0f)
                    .setTarget(*bystander);
        return t;
    }
    engine::GameObject* marker = nullptr;
    engine::GameObject* bystander = nullptr;
    engine::Tween other;
    float otherValue = 0.0f;
};

TEST_P(ById, KillWithoutCompletingLeavesTheValueAndFiresOnlyOnKill) {
    auto t = marked();
    step(30);
    EXPECT_TRUE(GetParam().isTweening(*marker));
    EXPECT_EQ(GetParam().kill(*marker, false), 1);
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(GetParam().isTweening(*marker));
    EXPECT_NEAR(value, 0.5f, 1e-5);
    EXPECT_EQ(journal, (Journal{"kill@30"}));
    EXPECT_TRUE(other.isActive());
    // The first call left nothing to match, so the count is 0 rather than an error.
    EXPECT_EQ(GetParam().kill(*marker, false), 0);
}

TEST_P(ById, KillCompletingAndCompleteLandOnTheEndWithTheCompleteCallback) {
    marked(2.0f);
    step(10);
    EXPECT_EQ(GetParam().kill(*marker, true), 1);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(journal, (Journal{"complete@10", "kill@10"}));

    journal.clear();
    value = 0.0f;
    marked(3.0f);
    step(10);
    EXPECT_EQ(GetParam().complete(*marker), 1);
    EXPECT_EQ(value, 3.0f);
    // The second tween is made after frame 10, so ten more frames put its notes at 20.
    EXPECT_EQ(journal, (Journal{"complete@20", "kill@20"}));
    EXPECT_EQ(GetParam().complete(*marker), 0);
}

TEST_P(ById, RewindRestoresTheStartValueAndPauses) {
    value = 4.0f;
    auto t = marked(8.0f);
    step(30);
    EXPECT_EQ(GetParam().rewind(*marker), 1);
    EXPECT_EQ(value, 4.0f);
    EXPECT_TRUE(t.isActive());
    EXPECT_FALSE(t.isPlaying());
    EXPECT_FALSE(GetParam().isTweening(*marker));  // paused tweens do not count as running
    step(30);
    EXPECT_EQ(value, 4.0f);
    t.play();
    step(60);
    // After the rewind, play() runs the whole second again, from the restored 4 to 8.
    EXPECT_EQ(value, 8.0f);
}

INSTANTIATE_TEST_SUITE_P(Finders, ById, testing::ValuesIn(kFinders),
                         [](const testing::TestParamInfo<Finder>& info) { return info.param.name; });

class Control : public tween_testing::TweenTest {};

TEST_F(Control, WaitUntilNoTweenWithTheIdIsRunningLikeTheLoadingBar) {
    bool done = false;
    // The lambda has to outlive the task, because the coroutine reaches its captures through the
    // lambda object. The body runs at the call up to its first co_await, so the tween already
    // exists when flow() returns.
    auto flow = [&]() -> engine::Task<> {
        valueTo(0.5f, 0.2f).setId("loading-bar");
        while (Tweens::isTweening("loading-bar")) co_await engine::nextFrame();
        done = true;
    };
    auto task = flow();
    EXPECT_TRUE(Tweens::isTweening("loading-bar"));  // running from the moment it is made
    // 0.2 s is 12 frames: after 11 the tween still runs, and by frame 13 the coroutine has resumed
    // and found it gone.
    step(11);
    EXPECT_FALSE(done);
    step(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(value, 0.5f);
}

TEST_F(Control, CountSeesAliveTopLevelTweensAndPlayingCountOnlyRunningOnes) {
    auto a = valueTo(1.0f, 1.0f);
    auto b = valueTo(1.0f, 1.0f);
    Tweens::sequence().append(valueTo(1.0f, 1.0f)).append(valueTo(2.0f, 1.0f));
    // The sequence counts as one and its nested tweens not at all, so a, b and the sequence make
    // 3. Pausing b keeps it in count() but takes it out of playingCount().
    EXPECT_EQ(Tweens::count(), 3);
    b.pause();
    EXPECT_EQ(engine::TweenManager::current().playingCount(), 2u);
    a.kill();
    EXPECT_EQ(Tweens::count(), 2);
    // The paused b is killed along with the sequence.
    EXPECT_EQ(Tweens::killAll(), 2);
    EXPECT_EQ(Tweens::count(), 0);
}

TEST_F(Control, PauseRestartAndGoTo) {
    // Without setAutoKill(false) the tween would be gone after completing and restart() below
    // would have nothing to act on. The delay takes 30 of the first 45 frames, and the other 15
    // bring the value to 0.25.
    auto t = valueTo(1.0f, 1.0f).setDelay(0.5f).setAutoKill(false).onComplete(note("complete"));
    step(45);
    EXPECT_NEAR(value, 0.25f, 1e-5);
    t.pause();
    step(30);
    EXPECT_NEAR(value, 0.25f, 1e-5);
    // Positions given to goTo() leave out the delay, so 0.75 s means a value of 0.75. The tween
    // stays paused here, while passing true below sets it playing.
    t.goTo(0.75f);
    EXPECT_NEAR(value, 0.75f, 1e-5);
    EXPECT_FALSE(t.isPlaying());
    t.goTo(0.5f, true);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    step(30);
    EXPECT_EQ(journal, (Journal{"complete@105"}));
    EXPECT_TRUE(t.isComplete());

    t.restart();  // start value again, the delay again
    EXPECT_EQ(value, 0.0f);
    step(30);
    EXPECT_EQ(value, 0.0f);
    step(30);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    // With false the delay is skipped: 30 frames reach 0.5, where the restart above needed 60.
    t.restart(false);
    step(30);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    t.goTo(5.0f);  // past the end completes it
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(journal, (Journal{"complete@105", "complete@195"}));
}

TEST_F(Control, CompletingAnEndlessTweenLeavesItAndKillCompletingJustKillsIt) {
    auto& o = object();
    auto yoyo = Tweens::move(o, {0, 2, 0}, 1.0f).setLoops(-1, engine::LoopType::Yoyo).setId("yoyo");
    step(30);
    const Vector3 where = o.transform().position();
    // An endless tween has no end to land on, so complete() counts 0 and leaves it playing, and a
    // completing kill removes it where it stands.
    EXPECT_EQ(Tweens::complete("yoyo"), 0);
    EXPECT_TRUE(yoyo.isPlaying());
    EXPECT_EQ(Tweens::kill("yoyo", true), 1);
    EXPECT_EQ(o.transform().position(), where);
    EXPECT_FALSE(yoyo.isActive());
}

TEST_F(Control, CompletingAnIdCompletesEachRunningTweenOnceEvenIfItsCallbackStartsAnother) {
    // A new hit completes the previous flash, whose end starts nothing; a punch started from a
    // completion callback with the same id survives the call that completed the first.
    int flashes = 0;
    auto flash = [&] {
        Tweens::delayedCall(
            0.2f, [&] { ++flashes; }, true)
            .setId("flash");
    };
    flash();
    step(3);
    EXPECT_EQ(Tweens::complete("flash"), 1);
    EXPECT_EQ(flashes, 1);
    flash();
    valueTo(1.0f, 1.0f).setId("flash").onComplete([&] { valueTo(2.0f, 1.0f).setId("flash"); });
    // The delayed call and the value tween make 2. The tween started by the callback is neither
    // counted nor completed in the same call.
    EXPECT_EQ(Tweens::complete("flash"), 2);
    EXPECT_EQ(flashes, 2);
    EXPECT_TRUE(Tweens::isTweening("flash"));
}

TEST_F(Control, AsTaskEndsWhenTheTweenCompletesOrIsKilled) {
    auto a = valueTo(1.0f, 0.1f);
    auto b = valueTo(1.0f, 10.0f);
    auto waitA = a.asTask();
    auto waitB = b.asTask();
    // An empty handle gives a task that is already done, so awaiting it cannot hang.
    auto waitGone = engine::Tween().asTask();
    EXPECT_TRUE(waitGone.isDone());
    step(7);  // a completes in frame 6; its waiter sees it at the next task phase
    EXPECT_TRUE(waitA.isDone());
    EXPECT_FALSE(waitB.isDone());
    b.kill();
    step();
    EXPECT_TRUE(waitB.isDone());
    // A kill ends the wait as a success too, so the waiter cannot tell it from a completion by
    // isSucceeded().
    EXPECT_TRUE(waitB.isSucceeded());
}

}  // namespace
