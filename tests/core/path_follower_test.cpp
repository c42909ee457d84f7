/*
 * Checks how PathFollower turns a path position into a place on a spline and moves along it, by
 * steps or by a timed tween. One unit of pathPos is one waypoint, and the helper sets waypoints 10
 * apart on z, so position 2 lies at z 20. Tests with a path step once before moving, to let the
 * follower take its starting position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/path_follower.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"

namespace {

using kelvaro::PathFollower;

class PathFollowing : public testing_support::EngineFixture {
protected:
    PathFollower& follower(int waypoints, bool looped = false) {
        std::vector<engine::SplinePath::Waypoint> points;
        // Four waypoints give z 0, 10, 20 and 30, at path positions 0 to 3.
        for (int i = 0; i < waypoints; ++i) points.push_back({{0, 0, static_cast<float>(i) * 10}, 0});
        auto& pathObject = engine::GameObject::create("path");
        auto& path = pathObject.addComponent<engine::SplinePath>(points, looped);
        auto& f = engine::GameObject::create("rider").addComponent<PathFollower>();
        f.path = engine::Ref<engine::SplinePath>(path);
        return f;
    }
};

TEST_F(PathFollowing, StartsJustPastTheFirstWaypoint) {
    auto& f = follower(4);
    step();
    EXPECT_FLOAT_EQ(f.pathPos, 0.01f);
    EXPECT_NEAR(f.transform().position().z, 0.1f, 1e-4);
}

TEST_F(PathFollowing, AddPositionBouncesBetweenTheEnds) {
    auto& f = follower(4);
    step();
    std::vector<float> seen;
    for (int i = 0; i < 14; ++i) {
        f.AddPosition(0.5f);
        seen.push_back(f.pathPos);
    }
    // Six steps lead from 0.01 to 3.01, past the last waypoint at 3; the overshoot is kept and the
    // direction flips, so the next value is 2.51. The way back turns at 0.01, where another step
    // would fall below 0.
    const std::vector<float> expected{0.51f, 1.01f, 1.51f, 2.01f, 2.51f, 3.01f, 2.51f,
                                      2.01f, 1.51f, 1.01f, 0.51f, 0.01f, 0.51f, 1.01f};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4) << "step " << i;
}

TEST_F(PathFollowing, ALoopedPathOnlyGoesForward) {
    auto& f = follower(3, true);
    step();
    f.pathPos = 2.95f;
    f.AddPosition(0.5f);
    // With three looped waypoints a lap ends at 3, yet the position is not wrapped back: 2.95 +
    // 0.5 stays 3.45.
    EXPECT_NEAR(f.pathPos, 3.45f, 1e-4);
    EXPECT_EQ(f._multiplier, 1);
}

TEST_F(PathFollowing, ATimedMoveIsTweenedOnGameTime) {
    auto& f = follower(4);
    step();
    f.SetPathPosition(2.0f, 1.0f);
    step(30);
    EXPECT_GT(f.pathPos, 0.01f);
    EXPECT_LT(f.pathPos, 2.0f);
    e().setTimeScale(0.0f);
    const float held = f.pathPos;
    step(30);
    EXPECT_FLOAT_EQ(f.pathPos, held);
    e().setTimeScale(1.0f);
    // With the 30 frames before the pause this makes 70, enough to finish a one-second move; the
    // paused frames do not count.
    step(40);
    EXPECT_FLOAT_EQ(f.pathPos, 2.0f);
    EXPECT_NEAR(f.transform().position().z, 20.0f, 1e-3);
}

TEST_F(PathFollowing, WithoutAPathNothingMoves) {
    auto& f = engine::GameObject::create("rider").addComponent<PathFollower>();
    step();
    f.AddPosition(1.0f);
    EXPECT_EQ(f.transform().position(), engine::Vector3::zero());
}

}  // namespace
