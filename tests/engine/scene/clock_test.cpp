/*
 * Feeds frame lengths to a bare clock, with no engine around it, and checks the times and fixed
 * steps that come out. Each frame begins with beginFrame(); the caller then drains takeFixedStep()
 * until it returns false, and time too short for a step is carried over to the next frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/clock.h"

namespace {

struct FixedStepCase {
    const char* name;
    float timeScale;
    float fixedStep;
    double dt;
    int frames;
    int expectedSteps;
};

class FixedSteps : public ::testing::TestWithParam<FixedStepCase> {};

TEST_P(FixedSteps, ComeFromScaledTime) {
    const auto& c = GetParam();
    engine::Clock clock;
    clock.setTimeScale(c.timeScale);
    clock.setFixedDeltaTime(c.fixedStep);
    int steps = 0;
    for (int i = 0; i < c.frames; ++i) {
        clock.beginFrame(c.dt);
        while (clock.takeFixedStep()) ++steps;
    }
    EXPECT_EQ(steps, c.expectedSteps);
}

// One second holds 1 / 0.02 = 50 steps, and frames of 0.01 s give one step every second frame. The
// 5 s hitch would be 250 steps but yields only 16, or 0.32 s, so one long frame cannot flood the
// next with physics.
INSTANTIATE_TEST_SUITE_P(
    Clock, FixedSteps,
    ::testing::Values(FixedStepCase{"one_second_at_60fps", 1.0f, 0.02f, 1.0 / 60.0, 60, 50},
                      FixedStepCase{"halves_add_up", 1.0f, 0.02f, 0.01, 10, 5},
                      FixedStepCase{"half_speed", 0.5f, 0.02f, 0.02, 10, 5},
                      FixedStepCase{"time_scale_zero", 0.0f, 0.02f, 0.02, 10, 0},
                      FixedStepCase{"step_zero", 1.0f, 0.0f, 0.02, 10, 0},
                      FixedStepCase{"hitch_is_capped", 1.0f, 0.02f, 5.0, 1, 16}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Clock, ScaledUnscaledAndRealTime) {
    engine::Clock clock;
    clock.beginFrame(0.5);
    clock.setTimeScale(0.0f);
    clock.beginFrame(0.5);
    clock.setTimeScale(2.0f);
    clock.beginFrame(0.5);
    EXPECT_EQ(clock.frameCount(), 3);
    // Each frame counts at the scale set before it began: 0.5 * 1 + 0.5 * 0 + 0.5 * 2 = 1.5.
    // Unscaled time is also 1.5, from three plain halves.
    EXPECT_FLOAT_EQ(clock.time(), 1.5f);
    EXPECT_FLOAT_EQ(clock.unscaledTime(), 1.5f);
    EXPECT_FLOAT_EQ(clock.realtimeSinceStartup(), 1.5f);
    EXPECT_FLOAT_EQ(clock.deltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 0.5f);
}

TEST(Clock, StepRestoredAfterPauseDoesNotBurst) {
    engine::Clock clock;
    clock.setFixedDeltaTime(0.0f);
    // These frames add up to 2 s while no step length is set. If that time were saved up,
    // restoring the step would release a burst of steps instead of the one that belongs to the
    // next frame.
    for (int i = 0; i < 100; ++i) clock.beginFrame(0.02);
    clock.setFixedDeltaTime(0.02f);
    clock.beginFrame(0.02);
    int steps = 0;
    while (clock.takeFixedStep()) ++steps;
    EXPECT_EQ(steps, 1);
}

TEST(Clock, FixedStepReadsFixedClock) {
    engine::Clock clock;
    // 0.03 s holds one step of 0.02 with 0.01 left over. Within the step time() reads 0.02, and
    // afterwards the frame's own 0.03 again.
    clock.beginFrame(0.03);
    ASSERT_TRUE(clock.takeFixedStep());
    clock.setInFixedStep(true);
    EXPECT_FLOAT_EQ(clock.time(), 0.02f);
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.02f);
    clock.setInFixedStep(false);
    EXPECT_FLOAT_EQ(clock.time(), 0.03f);
}

}  // namespace
