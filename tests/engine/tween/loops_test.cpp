/*
 * Checks how loops shape a tween's value, its step and completion callbacks and its time queries.
 * The parameterized test plays one half-second tween per LoopCase and samples it at given frames,
 * then compares the callback counts. The LoopState tests cover the delay, the per-cycle and total
 * times, and settings changed too late.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "engine/tween/tweens.h"
#include "tween_fixture.h"

namespace {

using engine::LoopType;
using engine::Tweens;

// A 0 -> 1 tween of 0.5 s (30 frames), linear, sampled at frames along its loops.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    // Frames count from the start of the tween and must ascend, since the test steps by the
    // difference between neighbours.
    std::vector<std::pair<int, float>> samples;  // frame, value
    int steps;                                   // onStepComplete calls after the last sample
    bool completes;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

// A cycle is 30 frames. With Restart a boundary already belongs to the next cycle, so frame 30
// reads 0, except at the very end, where frame 90 keeps 1. Endless cases count whole cycles: 315 /
// 30 gives 10 steps and 615 / 30 gives 20.
const std::vector<LoopCase> kLoops = {
    {"RestartThreeTimes", 3, LoopType::Restart, {{15, 0.5f}, {30, 0.0f}, {45, 0.5f}, {75, 0.5f}, {90, 1.0f}}, 3, true},
    {"YoyoTwiceEndsAtTheStart", 2, LoopType::Yoyo, {{15, 0.5f}, {30, 1.0f}, {45, 0.5f}, {60, 0.0f}}, 2, true},
    {"YoyoThriceEndsAtTheEnd", 3, LoopType::Yoyo, {{30, 1.0f}, {60, 0.0f}, {75, 0.5f}, {90, 1.0f}}, 3, true},
    {"EndlessRestart", -1, LoopType::Restart, {{15, 0.5f}, {300, 0.0f}, {315, 0.5f}}, 10, false},
    {"EndlessYoyo", -1, LoopType::Yoyo, {{30, 1.0f}, {45, 0.5f}, {600, 0.0f}, {615, 0.5f}}, 20, false},
    {"ZeroMeansOnce", 0, LoopType::Restart, {{15, 0.5f}, {30, 1.0f}, {45, 1.0f}}, 1, true},
};

class Loops : public tween_testing::TweenTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, ValuesStepCallbacksAndCompletionFollowTheLoopKind) {
    const LoopCase& c = GetParam();
    int steps = 0;
    bool completed = false;
    auto tween = valueTo(1.0f, 0.5f).setLoops(c.loops, c.type).onStepComplete([&] { ++steps; }).onComplete([&] {
        completed = true;
    });
    int frame = 0;
    for (const auto& [at, expected] : c.samples) {
        step(at - frame);
        frame = at;
        EXPECT_NEAR(value, expected, 1e-4) << "frame " << at;
    }
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(completed, c.completes);
    EXPECT_EQ(tween.isActive(), !c.completes);
    // A completed tween has been killed by now, so its loops are read just for the endless cases.
    if (!c.completes) {
        EXPECT_EQ(tween.completedLoops(), c.steps);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, Loops, testing::ValuesIn(kLoops),
                         [](const testing::TestParamInfo<LoopCase>& info) { return info.param.name; });

class LoopState : public tween_testing::TweenTest {};

TEST_F(LoopState, ElapsedAndDurationCountLoopsAndTheDelayIsPlayedOnce) {
    auto tween = valueTo(1.0f, 0.5f).setLoops(4, LoopType::Yoyo).setDelay(0.25f).setAutoKill(false);
    EXPECT_FLOAT_EQ(tween.duration(false), 0.5f);
    // Four cycles of 0.5 s make 2.0; the delay of 0.25 s is in neither duration.
    EXPECT_FLOAT_EQ(tween.duration(), 2.0f);
    step(15 + 45);  // the delay, then one and a half cycles
    EXPECT_NEAR(tween.elapsed(), 0.75f, 1e-5);
    EXPECT_NEAR(tween.elapsed(false), 0.25f, 1e-5);
    EXPECT_EQ(tween.completedLoops(), 1);
    EXPECT_NEAR(value, 0.5f, 1e-4);  // on its way back
    step(75);
    EXPECT_TRUE(tween.isComplete());
    EXPECT_TRUE(tween.isActive());  // kept
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(tween.completedLoops(), 4);
    // At the end the cycle time reads as a full 0.5 and does not wrap to 0. The value is 0 because
    // an even number of yoyo cycles ends at the start.
    EXPECT_FLOAT_EQ(tween.elapsed(false), 0.5f);
    EXPECT_TRUE(std::isinf(valueTo(1.0f, 1.0f).setLoops(-1).duration()));
}

TEST_F(LoopState, TimingSettingsAreRefusedOnceTheTweenHasStarted) {
    auto tween = valueTo(1.0f, 1.0f);
    step();
    tween.setLoops(3).setDelay(1.0f);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "before it starts"), 2u);
    step(59);
    // 1 + 59 frames are the original second, so neither the loops nor the delay took effect.
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.isActive());
}

}  // namespace
