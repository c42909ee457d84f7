/*
 * Checks the convex distance routines directly, with no engine or scene running. Two tables of
 * hand-worked cases feed parameterised tests, one for the distance between cores and one for
 * casting a sphere at a shape, while plain tests cover touching within a tolerance and a seeded
 * random comparison. A shape is a core (point, segment or box) plus a radius; the distance table
 * uses zero radii so that the core result stands alone, and the touching and casting tests bring
 * the radii in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <ostream>
#include <string>

#include "engine/math/quaternion.h"
#include "engine/physics/convex_shape.h"
#include "engine/physics/shape_distance.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::detail::ConvexShape;
using engine::detail::ShapeDistance;

// Takes half extents, so {1, 1, 1} is a box 2 units wide. The rotation reaches the shape as three
// turned unit axes rather than as a quaternion.
ConvexShape box(Vector3 center, Vector3 half, Quaternion rotation = Quaternion::identity()) {
    const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(), rotation * Vector3::forward()};
    return ConvexShape::box(center, axes, half);
}

struct DistanceCase {
    const char* name;
    ConvexShape a;
    ConvexShape b;
    // Gap between the cores with radii left out; 0 stands for cores that touch or overlap, and the
    // test then skips its check of the nearest points.
    float coreDistance;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const DistanceCase& c, std::ostream* os) { *os << c.name; }

// Has to stay above the table: globals in one source file are initialised from top to bottom, and
// kCases reads it.
const float kRoot2 = std::sqrt(2.0f);

// Segments are given as a centre and a half vector, so the one in PointSegmentEnd ends at z = 2, 3
// short of the point at 5. In TurnedBoxCornerToFace the turned box reaches sqrt(2) along x and the
// other box's face is at x = 2, leaving about 0.586. In BoxSweptBehindABox the leading face
// travels from z = -4 to -2 and stops 1 short of the face at -1.
const DistanceCase kCases[] = {
    {"PointPoint", ConvexShape::point({0, 0, 0}, 0), ConvexShape::point({3, 4, 0}, 0), 5},
    {"PointSegmentEnd", ConvexShape::point({0, 0, 5}, 0), ConvexShape::segment({0, 0, 0}, {0, 0, 2}, 0), 3},
    {"CrossedSegments", ConvexShape::segment({0, 0, 0}, {1, 0, 0}, 0), ConvexShape::segment({0, 2, 0}, {0, 0, 1}, 0), 2},
    {"ParallelSegments", ConvexShape::segment({0, 0, 0}, {1, 0, 0}, 0), ConvexShape::segment({0.5f, 1, 0}, {1, 0, 0}, 0), 1},
    {"PointFacingABox", ConvexShape::point({0, 0, 5}, 0), box({0, 0, 0}, {1, 1, 1}), 4},
    {"PointOffABoxCorner", ConvexShape::point({2, 2, 2}, 0), box({0, 0, 0}, {1, 1, 1}), std::sqrt(3.0f)},
    {"PointInsideABox", ConvexShape::point({0.5f, 0, 0}, 0), box({0, 0, 0}, {1, 1, 1}), 0},
    {"BoxesFaceToFace", box({0, 0, 0}, {1, 1, 1}), box({0, 0, 3}, {1, 1, 1}), 1},
    {"BoxesEdgeToEdge", box({0, 0, 0}, {1, 1, 1}), box({3, 3, 0}, {1, 1, 1}), kRoot2},
    {"TurnedBoxCornerToFace", box({0, 0, 0}, {1, 1, 1}, Quaternion::euler(0, 45, 0)), box({3, 0, 0}, {1, 1, 1}),
     2 - kRoot2},
    {"BoxInsideABox", box({0, 0, 0}, {0.2f, 0.2f, 0.2f}), box({0, 0, 0}, {1, 1, 1}), 0},
    {"OverlappingBoxes", box({0, 0, 0}, {1, 1, 1}), box({1.5f, 0.5f, 0}, {1, 1, 1}, Quaternion::euler(10, 20, 30)), 0},
    {"SegmentAboveABox", ConvexShape::segment({0, 3, 0}, {5, 0, 0}, 0), box({0, 0, 0}, {1, 1, 1}), 2},
    {"SegmentThroughABox", ConvexShape::segment({0, 0, 0}, {0, 0, 5}, 0), box({0, 0, 0}, {1, 1, 1}), 0},
    {"PointSweptPastABox", ConvexShape::point({-5, 2, 0}, 0).swept({10, 0, 0}), box({0, 0, 0}, {1, 1, 1}), 1},
    {"PointSweptThroughABox", ConvexShape::point({-5, 0, 0}, 0).swept({10, 0, 0}), box({0, 0, 0}, {1, 1, 1}), 0},
    {"BoxSweptBehindABox", box({0, 0, -5}, {1, 1, 1}).swept({0, 0, 2}), box({0, 0, 0}, {1, 1, 1}), 1},
    {"SegmentSweptAcrossASegment", ConvexShape::segment({-3, 0, 0}, {0, 1, 0}, 0).swept({6, 0, 0}),
     ConvexShape::segment({0, 0, 1.5f}, {0, 0.5f, 0}, 0), 1.5f},
};

class CoreDistances : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(CoreDistances, MatchTheGeometryBothWays) {
    const auto& c = GetParam();
    const auto ab = ShapeDistance::closest(c.a, c.b);
    // The same pair in swapped order must give the same distance, so a result that depends on
    // which shape comes first is caught.
    const auto ba = ShapeDistance::closest(c.b, c.a);
    EXPECT_NEAR(ab.distance, c.coreDistance, 1e-4f);
    EXPECT_NEAR(ba.distance, c.coreDistance, 1e-4f);
    // Overlapping cores have no nearest points to speak of.
    if (c.coreDistance > 0) {
        EXPECT_NEAR((ab.onA - ab.onB).magnitude(), ab.distance, 1e-4f) << "the points are that far apart";
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, CoreDistances, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShapeDistances, RadiiDecideTouchingWithinTheTolerance) {
    const auto a = ConvexShape::point({0, 0, 0}, 0.5f);
    EXPECT_TRUE(ShapeDistance::touching(a, ConvexShape::point({0, 0, 1}, 0.5f)));
    // The radii add up to 1, so this pair is 0.000005 apart and still counts as touching; the next
    // one, 0.001 apart, does not.
    EXPECT_TRUE(ShapeDistance::touching(a, ConvexShape::point({0, 0, 1.000005f}, 0.5f)));
    EXPECT_FALSE(ShapeDistance::touching(a, ConvexShape::point({0, 0, 1.001f}, 0.5f)));
    // The near face of this box is at z = 0.4, inside the radius of 0.5. In the next line it is at
    // 0.6, outside it.
    EXPECT_TRUE(ShapeDistance::touching(a, box({0, 0, 1.4f}, {1, 1, 1}, Quaternion::identity())));
    EXPECT_FALSE(ShapeDistance::touching(a, box({0, 0, 1.6f}, {1, 1, 1}, Quaternion::identity())));
}

// GJK against closed forms over many random placements: a point against a turned box has an
// exact answer, and a segment's distance lies between its samples' minimum and that minus the spacing.
TEST(ShapeDistances, AgreeWithClosedFormsOverRandomPlacements) {
    // The fixed seed repeats the same placements on each run of a build, so the case number in a
    // failure message leads back to the same shapes.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coord(-4, 4), size(0.05f, 2), angle(0, 360);
    for (int i = 0; i < 2000; ++i) {
        const ConvexShape b = box({coord(rng), coord(rng), coord(rng)}, {size(rng), size(rng), size(rng)},
                                  Quaternion::euler(angle(rng), angle(rng), angle(rng)));
        const Vector3 p{coord(rng), coord(rng), coord(rng)};
        // The reference value comes from closestCorePoint, so this check compares two separate
        // routines of the engine with each other.
        const float exact = (b.closestCorePoint(p) - p).magnitude();
        ASSERT_NEAR(ShapeDistance::closest(ConvexShape::point(p, 0), b).distance, exact, 1e-3f) << "case " << i;

        const Vector3 half{coord(rng) * 0.5f, coord(rng) * 0.5f, coord(rng) * 0.5f};
        const ConvexShape seg = ConvexShape::segment(p, half, 0);
        constexpr int samples = 400;
        float sampled = 1e9f;
        for (int k = 0; k <= samples; ++k) {
            // The factor runs from 0 to 2, taking q from p - half through p at k = 200 to p +
            // half. Starting the product with 2.0f keeps the division in floating point.
            const Vector3 q = p - half + half * (2.0f * k / samples);
            sampled = std::min(sampled, (b.closestCorePoint(q) - q).magnitude());
        }
        const float spacing = 2.0f * half.magnitude() / samples;
        const float gjk = ShapeDistance::closest(seg, b).distance;
        // Each sample lies on the segment, so the true distance cannot exceed the smallest sampled
        // one. Moving along the segment changes the distance by no more than the length moved, so
        // it cannot be lower by more than one spacing either. The extra 1e-3 allows for rounding.
        ASSERT_LE(gjk, sampled + 1e-3f) << "case " << i;
        ASSERT_GE(gjk, sampled - spacing - 1e-3f) << "case " << i;
    }
}

struct CastCase {
    const char* name;
    ConvexShape target;
    Vector3 origin;
    float radius;
    // A unit vector in each row, which lets the test place the moved sphere at origin + direction
    // * distance.
    Vector3 direction;
    float maxDistance;
    bool hits;
    // Compared only when a hit is expected.
    float distance;
    // Near a tangent a tiny gap spans a long stretch of the path.
    float tolerance = 2e-3f;
};

void PrintTo(const CastCase& c, std::ostream* os) { *os << c.name; }

// HeadOnSphere stops at 10 - 1 - 1 = 8, so a maximum of 7.9 misses it. The capsule along the path
// has its core end at z = 7, less two radii of 0.5 gives 6. In TangentToASphere the centres pass 1
// apart, exactly the sum of the radii, so they meet level with each other at z = 10.
const CastCase kCasts[] = {
    {"HeadOnSphere", ConvexShape::point({0, 0, 10}, 1), {0, 0, 0}, 1, {0, 0, 1}, 20, true, 8},
    {"PastTheMaximum", ConvexShape::point({0, 0, 10}, 1), {0, 0, 0}, 1, {0, 0, 1}, 7.9f, false, 0},
    {"AwayFromIt", ConvexShape::point({0, 0, 10}, 1), {0, 0, 0}, 1, {0, 0, -1}, 20, false, 0},
    {"StartingInside", box({0, 0, 0}, {1, 1, 1}), {0, 0, 0.5f}, 0.1f, {0, 0, 1}, 5, true, 0},
    {"JustMissingABoxEdge", box({0, 0, 10}, {1, 1, 1}), {0, 1.6f, 0}, 0.5f, {0, 0, 1}, 20, false, 0},
    {"AlongACapsule", ConvexShape::segment({0, 0, 10}, {0, 0, 3}, 0.5f), {0, 0, 0}, 0.5f, {0, 0, 1}, 20, true, 6},
    {"AcrossACapsule", ConvexShape::segment({0, 0, 10}, {0, 3, 0}, 0.5f), {0, 2, 0}, 0.5f, {0, 0, 1}, 20, true, 9},
    {"TangentToASphere", ConvexShape::point({1, 0, 10}, 0.5f), {0, 0, 0}, 0.5f, {0, 0, 1}, 20, true, 10, 1e-2f},
};

class SphereCastShapes : public ::testing::TestWithParam<CastCase> {};

TEST_P(SphereCastShapes, FirstTouchAlongTheWay) {
    const auto& c = GetParam();
    const auto hit = ShapeDistance::castSphere(c.target, c.origin, c.radius, c.direction, c.maxDistance);
    // Stops the test on a mismatch, so the code below runs only with a hit that was expected.
    ASSERT_EQ(hit.has_value(), c.hits);
    if (!hit) return;
    EXPECT_NEAR(hit->distance, c.distance, c.tolerance);
    // The contact point lies on the target's surface and on the moved sphere.
    const Vector3 centre = c.origin + c.direction * hit->distance;
    // A sphere that starts in contact reports distance 0, and its contact point need not lie one
    // radius from the centre.
    if (hit->distance > 0) {
        EXPECT_NEAR((hit->point - centre).magnitude(), c.radius, 2e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, SphereCastShapes, ::testing::ValuesIn(kCasts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
