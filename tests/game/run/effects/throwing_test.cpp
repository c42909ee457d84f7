/*
 * Checks the ballistic launch calculation and the drawing of its path. The calculation turns a
 * start, a target, a wanted peak height and a gravity into an initial velocity and a flight time.
 * The tests recompute the flight from those results with the standard motion formula instead of
 * trusting the numbers directly. Drawing is observed through a callback that records the segments
 * it is handed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "game/run/effects/throwing.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {

using hexring::LaunchData;
using hexring::Throwing;
using testing_support::expectNear;

// Negative because it pulls down; the peak formula below relies on that sign to get a positive
// divisor.
constexpr float gravity = -9.81f;

using ThrowingTest = testing_support::EngineFixture;

// Where the flight stands `tau` seconds in.
engine::Vector3 at(const LaunchData& launch, float tau) {
    return launch.startPosition + launch.initialVelocity * tau + engine::Vector3{0, launch.gravity * tau * tau / 2.0f, 0};
}

// The peak stays at least 1 above the target and at most 100 above the start, and the flight
// lands on the target.
TEST_F(ThrowingTest, TheLaunchPeaksWithinItsBoundsAndLandsOnTheTarget) {
    struct Case {
        const char* name;
        engine::Vector3 target;
        // The height asked for; peak below is the height above the start that must come out of it.
        float height;
        float peak;
    };
    const engine::Vector3 start{1, 0.5f, -2};
    // The first target is 2 up, so the asked 1 is raised to 2 + 1 = 3. The second asks for 500 and
    // is held at 100. The last two already lie within the bounds and keep their height.
    const Case cases[] = {
        {"a target 2 higher than a peak of 1", start + engine::Vector3{3, 2, 4}, 1.0f, 3.0f},
        {"a level target, thrown very high", start + engine::Vector3{0, 0, 20}, 500.0f, 100.0f},
        {"a level target", start + engine::Vector3{-6, 0, 0}, 5.0f, 5.0f},
        {"a target below", start + engine::Vector3{2, -2, 2}, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LaunchData launch = Throwing::CalculateLaunchData(start, c.target, c.height, gravity);
        EXPECT_EQ(launch.startPosition, start);
        EXPECT_EQ(launch.targetPosition, c.target);
        EXPECT_EQ(launch.gravity, gravity);
        // A body thrown up at v climbs v * v / (2 * |g|). For a peak of 3 that needs v * v =
        // 58.86, so v is about 7.67.
        EXPECT_NEAR(launch.initialVelocity.y * launch.initialVelocity.y / (-2.0f * gravity), c.peak, 1e-3f);
        EXPECT_GT(launch.initialVelocity.y, 0.0f);
        expectNear(at(launch, launch.timeToTarget), c.target, 2e-3f, "landing");
    }
}

TEST_F(ThrowingTest, TheFlightTimeIsInGameTime) {
    const engine::Vector3 target{0, 0, 10};
    // Taken before the time scale changes, as the value to compare with. A peak of 4 takes about
    // 0.9 seconds up and as long down, 1.81 in all; at scale 2 about 0.90 is expected.
    const float normal = Throwing::CalculateLaunchData({}, target, 4.0f, gravity).timeToTarget;
    e().setTimeScale(2.0f);
    const LaunchData fast = Throwing::CalculateLaunchData({}, target, 4.0f, gravity);
    EXPECT_NEAR(fast.timeToTarget, normal / 2.0f, 1e-5f);
    expectNear(fast.initialVelocity, Throwing::CalculateLaunchData({}, target, 4.0f, gravity).initialVelocity);
}

TEST_F(ThrowingTest, ThePathIsDrawnAsJoinedSegmentsFromTheStart) {
    const LaunchData launch = Throwing::CalculateLaunchData({0, 0, 0}, {0, 0, 8}, 3.0f, gravity);
    struct Segment {
        engine::Vector3 from;
        engine::Vector3 to;
    };
    std::vector<Segment> segments;
    auto draw = [&](engine::Vector3 from, engine::Vector3 to) { segments.push_back({from, to}); };

    // A zero or negative resolution must draw nothing. The list therefore stays empty and the
    // count of 400 below needs no clearing first.
    for (int resolution : {0, -3}) {
        Throwing::DrawLaunchData(launch, resolution, draw);
        EXPECT_TRUE(segments.empty()) << resolution;
    }

    Throwing::DrawLaunchData(launch, 400, draw);
    ASSERT_EQ(segments.size(), 400u);
    expectNear(segments.front().from, launch.startPosition);
    expectNear(segments.front().to, launch.startPosition, 1e-6f, "the first point is the start itself");
    float highest = 0.0f;
    for (std::size_t k = 1; k < segments.size(); ++k) {
        // Zero tolerance: each segment has to begin exactly where the one before it ended, or the
        // line would show gaps.
        expectNear(segments[k].from, segments[k - 1].to, 0.0f);
        highest = std::max(highest, segments[k].to.y);
    }
    // With 400 points, one falls close enough to the top to show the asked height of 3.
    EXPECT_NEAR(highest, 3.0f, 1e-3f);
}

}  // namespace
