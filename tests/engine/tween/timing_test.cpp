/*
 * Steps a fresh engine frame by frame and checks in which frame a tween starts, moves, completes
 * and goes. Times are whole numbers of frames at 60 a second, so 0.5 seconds is 30 frames of
 * step(). The note() callbacks write label@frame entries to the fixture's `journal`, which show
 * both how often and in which frame each one ran.
 */
#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::Tweens;
using tween_testing::Journal;

class Timing : public tween_testing::TweenTest {};

TEST_F(Timing, AdvancesOncePerFrameAndCompletesInTheFrameItsTimeRunsOut) {
    auto tween = valueTo(1.0f, 0.5f).onComplete(note("complete"));
    EXPECT_TRUE(tween.isActive());  // at once, before any frame
    EXPECT_EQ(value, 0.0f);
    for (int frame = 1; frame <= 29; ++frame) {
        step();
        EXPECT_NEAR(value, frame / 30.0f, 1e-5) << "frame " << frame;
    }
    EXPECT_TRUE(journal.empty());
    step();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(journal, (Journal{"complete@30"}));
    EXPECT_FALSE(tween.isActive());
    // Five frames past the end show that completion is reported once and not again.
    step(5);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(Timing, StartValuesAreReadAtTheFirstAdvanceAfterTheDelay) {
    value = 5.0f;
    valueTo(10.0f, 1.0f).setDelay(0.5f).onStart(note("start"));
    value = 6.0f;  // changed after creation: still before the start
    step(15);      // half the delay
    EXPECT_EQ(value, 6.0f);
    value = 8.0f;  // changed during the delay
    step(15);      // the delay ends exactly here: the start
    EXPECT_EQ(journal, (Journal{"start@30"}));
    EXPECT_EQ(value, 8.0f);
    // The move runs from the 8 read at the start, so 30 of its 60 frames bring it to 9; a start
    // read at creation would give 7.5.
    step(30);
    EXPECT_NEAR(value, 9.0f, 1e-4);
    step(30);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(Timing, ScaledTweensStandStillAtTimeScaleZeroAndUnscaledOnesRun) {
    float unscaledValue = 0.0f;
    auto scaled = valueTo(1.0f, 1.0f);
    auto unscaled = Tweens::to<float>([&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 1.0f, 1.0f)
                        .setEase(Ease::Linear)
                        .setUnscaled();
    // Both tweens are half done here; the next 30 frames carry only the unscaled one to its end.
    step(30);
    e().setTimeScale(0.0f);  // an advertisement holds the game clock
    step(30);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    EXPECT_EQ(unscaledValue, 1.0f);
    EXPECT_TRUE(scaled.isPlaying());
    EXPECT_FALSE(unscaled.isActive());

    // Half speed: the other half second of game time takes a whole real second.
    e().setTimeScale(0.5f);
    // 59 frames at half speed add 29.5 of the 30 missing game frames, so the value must still be
    // short of its end.
    step(59);
    EXPECT_LT(value, 1.0f);
    step();
    EXPECT_EQ(value, 1.0f);
}

TEST_F(Timing, DelayedCallRunsOnceItsGameTimeHasPassedUnlessUnscaled) {
    Tweens::delayedCall(0.25f, note("scaled"));
    Tweens::delayedCall(0.25f, note("unscaled"), true);
    e().setTimeScale(0.0f);
    // Both delays are 15 frames. The unscaled one fires at frame 15, while the scaled one gathers
    // no time in these 20 frames and still needs its full 15, hence 35.
    step(20);
    EXPECT_EQ(journal, (Journal{"unscaled@15"}));
    e().setTimeScale(1.0f);
    step(15);
    EXPECT_EQ(journal, (Journal{"unscaled@15", "scaled@35"}));
}

TEST_F(Timing, SpeedBasedDurationIsTheDistanceAtTheStartOverTheSpeed) {
    auto& o = object();
    o.transform().setPosition({2, 0, 0});
    auto tween = Tweens::move(o, {2, 0, 10}, 5.0f).setSpeedBased().setEase(Ease::Linear).setDelay(0.5f);
    EXPECT_EQ(tween.duration(), 0.0f);     // not known before the start
    o.transform().setPosition({2, 0, 5});  // moved during the delay: 5 units left, one second
    step(30);
    EXPECT_NEAR(tween.duration(), 1.0f, 1e-6);
    step(30);
    EXPECT_NEAR(o.transform().position().z, 7.5f, 1e-4);
    step(30);
    EXPECT_EQ(o.transform().position(), (engine::Vector3{2, 0, 10}));
    EXPECT_FALSE(tween.isActive());
}

TEST_F(Timing, TweensMadeInsideATweenCallbackFirstMoveInTheNextFrame) {
    float second = 0.0f;
    // The outer tween lasts one frame, so its callback runs while tweens are being advanced, and
    // the inner tween must not get a share of that same frame.
    valueTo(1.0f, 1.0f / 60.0f).onComplete([&] {
        Tweens::to<float>([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.5f).setEase(Ease::Linear);
    });
    step();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(second, 0.0f);
    step();
    EXPECT_NEAR(second, 1.0f / 30.0f, 1e-5);
}

TEST_F(Timing, BadTimesAreLoggedAndTakenAsZero) {
    valueTo(1.0f, -2.0f).setDelay(std::nanf(""));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "duration"), 1u);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "delay"), 1u);
    step();
    EXPECT_EQ(value, 1.0f);  // a zero-length tween lands at its first advance
}

TEST_F(Timing, AnEngineStartsWithNoTweensAndOldHandlesReadAsGone) {
    auto old = valueTo(1.0f, 10.0f);
    EXPECT_EQ(Tweens::count(), 1);
    engine.reset();
    EXPECT_FALSE(old.isActive());
    old.kill();  // harmless
    EXPECT_EQ(Tweens::count(), 0);
    EXPECT_EQ(Tweens::kill("anything"), 0);
    EXPECT_FALSE(valueTo(1.0f, 1.0f).isActive());  // no engine: logged, empty handle
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "needs an Engine"), 1u);

    engine.emplace();
    EXPECT_EQ(Tweens::count(), 0);
    auto fresh = valueTo(2.0f, 1.0f / 60.0f);
    step();
    EXPECT_EQ(value, 2.0f);
}

}  // namespace
