/*
 * Checks a smooth path through waypoints, where position 0 is the first waypoint and each whole
 * unit is the next one. One suite runs general properties over open and looped paths, and another
 * compares positions outside the range with their equivalents inside it. The plain tests look at
 * straight, degenerate and rolling paths that stand alone. The last ones attach a path to an
 * object, whose world transform then applies to what the path returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math/spline_path.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {

using engine::Quaternion;
using engine::SplinePath;
using engine::Vector3;
using testing_support::expectNear;
using Waypoints = std::vector<SplinePath::Waypoint>;

struct PathCase {
    std::string name;
    Waypoints waypoints;
    bool looped;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

// Uneven spacing and a turn out of the plane, so a wrong neighbour or tangent shows.
const Waypoints bent = {{{0, 0, 0}, 0}, {{1, 2, 3}, 10}, {{4, 2, 1}, -20}, {{5, -1, 6}, 45}};

// Each set of waypoints appears open and looped, since looping adds a closing segment and gives
// the end points neighbours on both sides. Waypoints are written as a position and a roll in
// degrees.
std::vector<PathCase> pathCases() {
    return {
        {"TwoPoints", {{{0, 0, 0}, 0}, {{0, 0, 10}, 0}}, false},
        {"TwoPointsLooped", {{{0, 0, 0}, 0}, {{0, 0, 10}, 0}}, true},
        {"Bent", bent, false},
        {"BentLooped", bent, true},
    };
}

// The parameter comes in through WithParamInterface because the fixture is already a gtest test
// class; TestWithParam would bring in a second one.
class PathShapes : public testing_support::EngineFixture, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathShapes, PassesThroughEveryWaypointAtWholeUnits) {
    const SplinePath path(GetParam().waypoints, GetParam().looped);
    const auto& w = GetParam().waypoints;
    for (std::size_t i = 0; i < w.size(); ++i) {
        expectNear(path.evaluatePosition(static_cast<float>(i)), w[i].position);
    }
    // A looped path of four waypoints ends at 4, one unit past the last waypoint at 3, and has to
    // be back at the start there.
    if (GetParam().looped) expectNear(path.evaluatePosition(path.maxPos()), w.front().position);
}

TEST_P(PathShapes, TangentIsTheDerivativeAndHasNoKinkAtWaypoints) {
    const SplinePath path(GetParam().waypoints, GetParam().looped);
    const float h = 1e-3f;
    // Starting at 0.25 and stepping by 0.5 stays a quarter of a unit or more from whole numbers,
    // so both samples of the difference fall in one segment and inside the range.
    for (float pos = 0.25f; pos < path.maxPos(); pos += 0.5f) {
        // A central difference has an error that shrinks with the square of h, but a much smaller
        // h would leave too few float digits in the subtraction.
        const Vector3 numeric = (path.evaluatePosition(pos + h) - path.evaluatePosition(pos - h)) / (2 * h);
        const Vector3 d = path.evaluateTangent(pos) - numeric;
        EXPECT_LT(d.magnitude(), 0.02f) << "at " << pos;
    }
    // Either side of an inner waypoint the direction of travel is the same.
    for (std::size_t i = 1; i + 1 < GetParam().waypoints.size(); ++i) {
        const float at = static_cast<float>(i);
        const Vector3 d = path.evaluateTangent(at - 1e-4f) - path.evaluateTangent(at + 1e-4f);
        EXPECT_LT(d.magnitude(), 0.01f) << "at waypoint " << i;
    }
}

TEST_P(PathShapes, RangeIsZeroToLastWaypointOrOneMoreWhenLooped) {
    const SplinePath path(GetParam().waypoints, GetParam().looped);
    const auto n = static_cast<float>(GetParam().waypoints.size());
    EXPECT_EQ(path.minPos(), 0.0f);
    // Four waypoints give 3 when open and 4 when looped, the extra unit being the segment from the
    // last back to the first.
    EXPECT_EQ(path.maxPos(), GetParam().looped ? n : n - 1);
    EXPECT_EQ(path.looped(), GetParam().looped);
    EXPECT_EQ(path.waypointCount(), GetParam().waypoints.size());
}

INSTANTIATE_TEST_SUITE_P(SplinePath, PathShapes, ::testing::ValuesIn(pathCases()),
                         [](const auto& info) { return info.param.name; });

struct OutOfRangeCase {
    bool looped;
    float pos;
    float sameAs;
};

void PrintTo(const OutOfRangeCase& c, std::ostream* os) {
    *os << (c.looped ? "looped" : "open") << " path at " << c.pos << " reads as " << c.sameAs;
}

class OutOfRange : public testing_support::EngineFixture, public ::testing::WithParamInterface<OutOfRangeCase> {};

// An open path holds its end values, and NaN reads as the start. A looped path of four wraps by 4,
// so 4.5 reads as 0.5, -0.5 as 3.5 and 9.25 as 9.25 - 8 = 1.25.
TEST_P(OutOfRange, ClampsOpenPathsAndWrapsLoopedOnes) {
    const SplinePath path(bent, GetParam().looped);
    expectNear(path.evaluatePosition(GetParam().pos), path.evaluatePosition(GetParam().sameAs));
    expectNear(path.evaluateTangent(GetParam().pos), path.evaluateTangent(GetParam().sameAs));
}

INSTANTIATE_TEST_SUITE_P(SplinePath, OutOfRange,
                         ::testing::Values(OutOfRangeCase{false, -2.5f, 0.0f}, OutOfRangeCase{false, 3.0f, 3.0f},
                                           OutOfRangeCase{false, 9.0f, 3.0f},
                                           OutOfRangeCase{false, std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                           OutOfRangeCase{true, 4.5f, 0.5f}, OutOfRangeCase{true, -0.5f, 3.5f},
                                           OutOfRangeCase{true, 9.25f, 1.25f}, OutOfRangeCase{true, -8.0f, 0.0f}),
                         [](const auto& info) {
                             // The rows share two words between them, so the index is added to
                             // keep the test names unique, as in Open0 and Looped4.
                             return (info.param.looped ? "Looped" : "Open") + std::to_string(info.index);
                         });

TEST(SplinePathValue, TwoWaypointsMakeAStraightLineAtConstantSpeed) {
    const SplinePath path({{{1, 2, 3}, 0}, {{5, 2, -1}, 0}});
    for (float pos : {0.0f, 0.1f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        expectNear(path.evaluatePosition(pos), Vector3::lerp({1, 2, 3}, {5, 2, -1}, pos));
        // The tangent is the change per unit of path position, not a unit vector: (5, 2, -1) - (1,
        // 2, 3) = (4, 0, -4), the same all along the line.
        expectNear(path.evaluateTangent(pos), Vector3(4, 0, -4));
    }
}

TEST(SplinePathValue, DegeneratePathsStayFinite) {
    const SplinePath empty;
    EXPECT_EQ(empty.maxPos(), 0.0f);
    expectNear(empty.evaluatePosition(3.0f), Vector3::zero());

    for (bool looped : {false, true}) {
        // One point gives no direction of travel, so the path faces world forward and its roll of
        // 30 degrees is what remains to be seen.
        const SplinePath single({{{2, 3, 4}, 30}}, looped);
        expectNear(single.evaluatePosition(0.7f), Vector3(2, 3, 4));
        const Quaternion q = single.evaluateOrientation(0.7f);
        EXPECT_NEAR(Quaternion::angle(q, Quaternion::angleAxis(30, Vector3::forward())), 0.0f, 0.05f);
    }

    // Travel here is parallel to world up, which leaves up no use as a reference. The facing must
    // still follow the path; the roll is left unchecked.
    const SplinePath vertical({{{0, 0, 0}, 0}, {{0, 5, 0}, 0}});
    const Vector3 forward = vertical.evaluateOrientation(0.5f) * Vector3::forward();
    expectNear(forward, Vector3::up());
}

TEST(SplinePathValue, LooksAlongTheTravelWithWorldUpThenRolls) {
    const SplinePath path({{{0, 0, 0}, 0}, {{0, 0, 10}, 90}});
    const Quaternion start = path.evaluateOrientation(0.0f);
    expectNear(start * Vector3::forward(), Vector3::forward());
    expectNear(start * Vector3::up(), Vector3::up());

    // The roll turns the up vector about the direction of travel.
    const Quaternion end = path.evaluateOrientation(1.0f);
    expectNear(end * Vector3::forward(), Vector3::forward());
    expectNear(end * Vector3::up(), Quaternion::angleAxis(90, Vector3::forward()) * Vector3::up());
    // The roll goes from 0 to 90 along the segment while the facing stays the same, so halfway the
    // whole difference from the start is 45 degrees of roll.
    EXPECT_NEAR(Quaternion::angle(path.evaluateOrientation(0.5f), start), 45.0f, 0.05f);

    const SplinePath sideways({{{0, 0, 0}, 0}, {{-3, 0, 0}, 0}});
    expectNear(sideways.evaluateOrientation(0.5f) * Vector3::forward(), Vector3::left());
    expectNear(sideways.evaluateOrientation(0.5f) * Vector3::up(), Vector3::up());
}

class PlacedPath : public testing_support::EngineFixture {};

TEST_F(PlacedPath, EvaluatesThroughTheOwnersWorldTransform) {
    auto& parent = engine::GameObject::create("rig");
    parent.transform().setPosition({5, 0, 0});
    parent.transform().setLocalScale({2, 2, 2});
    auto& holder = engine::GameObject::create("path");
    // With false the child keeps its local values under the new parent instead of its place in the
    // world.
    holder.setParent(&parent, false);
    holder.transform().setLocalPosition({0, 1, 0});  // 2 world units up through the parent's scale
    holder.transform().setLocalRotation(Quaternion::euler(0, 90, 0));
    auto& path = holder.addComponent<SplinePath>(Waypoints{{{0, 0, 0}, 0}, {{0, 0, 1}, 0}, {{0, 0, 2}, 0}});

    const Vector3 turnedForward = Quaternion::euler(0, 90, 0) * Vector3::forward();
    expectNear(path.evaluatePosition(0), Vector3(5, 2, 0));
    // Two local units along z become 4 through the parent's scale, and the holder's turn points
    // them along x, so the end is at (9, 2, 0).
    expectNear(path.evaluatePosition(2), Vector3(5, 2, 0) + turnedForward * 4);
    // The tangent is scaled as well as turned: one local unit per waypoint becomes 2 in the world.
    expectNear(path.evaluateTangent(1), turnedForward * 2);
    expectNear(path.evaluateOrientation(1) * Vector3::forward(), turnedForward);

    // Moving the owner moves the path with it.
    parent.transform().setPosition({0, 0, 0});
    // The path was sampled before the move, so a world position kept from then would show up here
    // as x = 5.
    expectNear(path.evaluatePosition(0), Vector3(0, 2, 0));
}

// Waypoints in the same place give a direction of length 0, so the facing has to come from the
// owner.
TEST_F(PlacedPath, CoincidentWaypointsTakeTheOwnersRotation) {
    auto& holder = engine::GameObject::create("path");
    holder.transform().setRotation(Quaternion::euler(20, 40, 0));
    auto& path = holder.addComponent<SplinePath>(Waypoints{{{1, 1, 1}, 0}, {{1, 1, 1}, 0}});
    EXPECT_NEAR(Quaternion::angle(path.evaluateOrientation(0.5f), holder.transform().rotation()), 0.0f, 0.05f);
}

}  // namespace
