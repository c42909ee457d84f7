/*
 * Checks rotations, angle helpers, damped motion and boxes against known results and against
 * properties that must hold for a whole range of inputs. Rotations are compared in two ways: by
 * the angle left between them, which ignores how they are written down, and by their Euler
 * readings taken on the circle. The parameterised suites run one body over a table of rows, while
 * the plain tests loop over small local tables. The damping tests carry a velocity from one call
 * to the next, so the order of their steps matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "engine/math/bounds.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "support/expect_near.h"

namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using testing_support::expectNear;

std::string show(Vector3 v) {
    std::ostringstream out;
    out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
    return out.str();
}

// The angle between two rotations in degrees, worked in double from the vector part of a⁻¹b:
// the float dot product cannot tell apart rotations closer than about a tenth of a degree.
double rotationGap(Quaternion a, Quaternion b) {
    // Negating the vector part inverts a quaternion just when it has unit length, so both
    // arguments must be normalised.
    const double ax = -a.x, ay = -a.y, az = -a.z, aw = a.w;
    const double x = aw * b.x + ax * b.w + ay * b.z - az * b.y;
    const double y = aw * b.y + ay * b.w + az * b.x - ax * b.z;
    const double z = aw * b.z + az * b.w + ax * b.y - ay * b.x;
    // The vector part of a unit quaternion has length sin(angle / 2): for a 90 degree turn that is
    // 0.7071, asin gives 45 degrees and doubling gives 90. Rounding can push the length just over
    // 1, where asin returns NaN, hence the min. The length ignores sign, so q and -q count as the
    // same rotation.
    return 2.0 * std::asin(std::min(1.0, std::sqrt(x * x + y * y + z * z))) * 57.29577951308232;
}

// Angles equal on the circle (359.99999 and 0 are the same reading).
void expectSameAngles(Vector3 actual, Vector3 expected, float tolerance = 2e-3f) {
    for (int i = 0; i < 3; ++i) {
        // The wrapped difference is what must be near 0; a plain subtraction would see 359.99999
        // and 0 as a full turn apart.
        EXPECT_NEAR(Mathf::deltaAngle(actual[i], expected[i]), 0.0f, tolerance) << show(actual) << " vs " << show(expected);
    }
}

struct EulerCase {
    Vector3 input;
    Vector3 expected;  // the reading back, each in [0, 360)
};

void PrintTo(const EulerCase& c, std::ostream* out) { *out << "euler" << show(c.input); }

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

// The numbers read back may differ from the input, as 100, 0, 0 reads as 80, 180, 180, so the last
// check rebuilds a quaternion from the reading and measures the angle to the first one.
TEST_P(EulerRoundTrip, ReadsBackInRangeAndRebuildsTheSameRotation) {
    const auto& c = GetParam();
    const Quaternion q = Quaternion::euler(c.input);
    const Vector3 e = q.eulerAngles();
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(e[i], 0.0f) << show(e);
        // The upper end is excluded, so a full turn has to read as 0: a reading of 360 would pass
        // the comparison on the circle but fail here.
        EXPECT_LT(e[i], 360.0f) << show(e);
    }
    expectSameAngles(e, c.expected);
    EXPECT_LT(rotationGap(q, Quaternion::euler(e)), 1e-3) << show(e);
}

// At the poles heading and roll turn about the same axis, so one number holds both. Looking
// straight down, 30 and 40 give 30 - 40 = -10, read as 350; straight up they give 30 + 40 = 70.
INSTANTIATE_TEST_SUITE_P(
    Angles, EulerRoundTrip,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{30, 45, 60}, {30, 45, 60}},
                      EulerCase{{370, -30, 725}, {10, 330, 5}}, EulerCase{{-45, -90, -135}, {315, 270, 225}},
                      EulerCase{{-360, 720, -720}, {0, 0, 0}},
                      // Past the pole the same rotation reads back with the heading and roll turned over.
                      EulerCase{{100, 0, 0}, {80, 180, 180}},
                      // Straight up and down: the roll folds into the heading.
                      EulerCase{{90, 0, 0}, {90, 0, 0}}, EulerCase{{-90, 30, 40}, {270, 70, 0}},
                      EulerCase{{90, 30, 40}, {90, 350, 0}}, EulerCase{{270, 10, 0}, {270, 10, 0}}));

// Close to straight up the float rotation still holds a heading and a roll; reading it back must
// not throw them away while they still tell rotations apart.
TEST(Euler, NearThePolesRebuildsTheRotationWithinFloatPrecision) {
    // The pitches crowd towards 90 from below, and 270.2 is -89.8 written a turn later. The uneven
    // steps of 37 and 29 degrees below keep most headings and rolls away from right angles, where
    // errors could cancel.
    const float pitches[] = {85.0f, 89.5f, 89.75f, 89.8f, 89.9f, 89.95f, 89.99f, 90.0f, -89.8f, -89.97f, 270.2f};
    for (float x : pitches) {
        for (float y = -180.0f; y <= 180.0f; y += 37.0f) {
            for (float z = -180.0f; z <= 180.0f; z += 29.0f) {
                const Quaternion q = Quaternion::euler(x, y, z);
                // The bound is 0.05 degrees, fifty times looser than for the table above, because
                // precision drops near the poles.
                EXPECT_LT(rotationGap(q, Quaternion::euler(q.eulerAngles())), 0.05)
                    << "euler(" << x << ", " << y << ", " << z << ") read back as " << show(q.eulerAngles());
            }
        }
    }
}

TEST(Euler, AppliesRollThenPitchThenHeading) {
    expectNear(Quaternion::euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    expectNear(Quaternion::euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    expectNear(Quaternion::euler(0, 0, 90) * Vector3::right(), Vector3::up());
    // Pitch first turns up into forward; the heading then turns that to the right.
    expectNear(Quaternion::euler(90, 90, 0) * Vector3::up(), Vector3::right());
    // The roll lifts right to up, and the heading then turns about that same axis and leaves it
    // alone. In the other order, right would end up pointing back.
    expectNear(Quaternion::euler(0, 90, 90) * Vector3::right(), Vector3::up());
}

// Neither vector has to be of unit length, nor the two perpendicular; up just says which side the
// top should lean to.
struct LookCase {
    Vector3 forward;
    Vector3 up;
};

void PrintTo(const LookCase& c, std::ostream* out) { *out << "forward " << show(c.forward) << " up " << show(c.up); }

class LookRotation : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookRotation, FacesForwardWithUpOnTheUpSide) {
    const auto& c = GetParam();
    const Quaternion q = Quaternion::lookRotation(c.forward, c.up);
    EXPECT_NEAR(std::sqrt(Quaternion::dot(q, q)), 1.0f, 1e-5f);
    const Vector3 f = c.forward.normalized();
    expectNear(q * Vector3::forward(), f);
    const Vector3 up = q * Vector3::up();
    EXPECT_NEAR(Vector3::dot(up, f), 0.0f, 1e-5f);
    const Vector3 wanted = Vector3::projectOnPlane(c.up, f);
    // When up is parallel to forward its projection is zero and has no direction to compare with.
    // Such rows still check the facing, the right angle and the handedness.
    if (wanted.sqrMagnitude() > 1e-6f) {
        expectNear(up, wanted.normalized());
    }
    // A proper rotation: right, up and forward stay right-handed the engine's way.
    expectNear(Vector3::cross(q * Vector3::up(), q * Vector3::forward()), q * Vector3::right());
}

INSTANTIATE_TEST_SUITE_P(Directions, LookRotation,
                         ::testing::Values(LookCase{{0, 0, 1}, {0, 1, 0}}, LookCase{{0, 0, -1}, {0, 1, 0}},
                                           LookCase{{1, 0, 0}, {0, 1, 0}}, LookCase{{-1, 0, 0}, {0, 1, 0}},
                                           LookCase{{1, 2, 3}, {0, 1, 0}}, LookCase{{0, 0, 5}, {0, 0.5f, 0.5f}},
                                           LookCase{{0, 1, 0}, {0, 1, 0}}, LookCase{{0, -1, 0}, {0, 1, 0}},
                                           LookCase{{1, 0, 0}, {1, 0, 0}}, LookCase{{0, 0, 1}, {1, 0, 0}},
                                           LookCase{{0.3f, -0.2f, -0.9f}, {0, -1, 0}}));

TEST(LookRotation, ReadsAsTheExpectedHeadingAndFallsBackToIdentity) {
    expectSameAngles(Quaternion::lookRotation({0, 0, -1}).eulerAngles(), {0, 180, 0});
    expectSameAngles(Quaternion::lookRotation({1, 0, 0}).eulerAngles(), {0, 90, 0});
    // Looking down by as much as forward is a pitch of +45, since positive pitch lowers the nose.
    expectSameAngles(Quaternion::lookRotation({0, -1, 1}).eulerAngles(), {45, 0, 0});
    EXPECT_EQ(Quaternion::lookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(Slerp, HitsBothEndsAndHalvesTheArc) {
    // The pairs cover a plain quarter turn, a wide arc about a mixed axis and an arc of 0.01
    // degrees, where the sine that the spherical formula divides by is close to 0.
    const Quaternion pairs[][2] = {
        {Quaternion::identity(), Quaternion::euler(0, 90, 0)},
        {Quaternion::euler(10, 20, 30), Quaternion::euler(-40, 170, 5)},
        {Quaternion::euler(0, 0, 0), Quaternion::euler(0, 0, 0.01f)},  // nearly equal
    };
    for (const auto& [a, b] : pairs) {
        EXPECT_LT(rotationGap(Quaternion::slerp(a, b, 0.0f), a), 1e-3);
        EXPECT_LT(rotationGap(Quaternion::slerp(a, b, 1.0f), b), 1e-3);
        EXPECT_LT(rotationGap(Quaternion::slerp(a, b, -1.0f), a), 1e-3) << "t is clamped";
        EXPECT_LT(rotationGap(Quaternion::slerp(a, b, 3.0f), b), 1e-3) << "t is clamped";
        const Quaternion mid = Quaternion::slerp(a, b, 0.5f);
        const double whole = rotationGap(a, b);
        // Being half the arc from each end puts the midpoint on the shortest arc; equal distances
        // alone would also fit a point off to the side.
        EXPECT_NEAR(rotationGap(a, mid), whole / 2, 1e-3);
        EXPECT_NEAR(rotationGap(mid, b), whole / 2, 1e-3);
    }
    // Two turns at 90 degrees about y: the midpoint is the 45 degree turn.
    expectNear(Quaternion::slerp(Quaternion::identity(), Quaternion::euler(0, 90, 0), 0.5f) * Vector3::forward(),
               Vector3(1, 0, 1).normalized());
}

TEST(Slerp, TakesTheShortWayWhenTheEndIsInTheOtherHemisphere) {
    const Quaternion a = Quaternion::euler(0, 10, 0);
    const Quaternion b = Quaternion::euler(0, 50, 0);
    const Quaternion flipped{-b.x, -b.y, -b.z, -b.w};  // the same rotation
    const Quaternion mid = Quaternion::slerp(a, flipped, 0.5f);
    // The flipped end has a negative dot product with a. Blending without turning its sign round
    // would go the long way and read 210 here instead of 30.
    expectSameAngles(mid.eulerAngles(), {0, 30, 0});
    // Unclamped runs on past the end.
    expectSameAngles(Quaternion::slerpUnclamped(a, b, 2.0f).eulerAngles(), {0, 90, 0});
}

struct DampCase {
    float current;
    float target;
    float smoothTime;
    float deltaTime;
};

void PrintTo(const DampCase& c, std::ostream* out) {
    *out << c.current << " -> " << c.target << " in " << c.smoothTime << " s, frames of " << c.deltaTime << " s";
}

class SmoothDamp : public ::testing::TestWithParam<DampCase> {};

TEST_P(SmoothDamp, ConvergesWithoutPassingTheTarget) {
    const auto& c = GetParam();
    float value = c.current;
    float velocity = 0.0f;
    // The components are the scalar case times 1, -1 and 0.5, so the vector runs along a straight
    // line with parts that differ in sign and size.
    Vector3 v{c.current, -c.current, 0.5f * c.current};
    const Vector3 goal{c.target, -c.target, 0.5f * c.target};
    Vector3 velocity3;
    // The sign lets one check serve both directions. Going from 10 to -5 it is -1: a value of -4
    // gives 1 * -1 = -1 and passes, while -6 gives -1 * -1 = 1 and fails.
    const float side = c.target > c.current ? 1.0f : -1.0f;
    float gap = std::fabs(c.target - c.current);
    for (int i = 0; i < 2000; ++i) {
        // The velocity is passed by reference and must be the same variable in each step, because
        // the motion builds on it.
        value = Mathf::smoothDamp(value, c.target, velocity, c.smoothTime, c.deltaTime);
        ASSERT_LE((value - c.target) * side, 0.0f) << "passed the target at step " << i;
        ASSERT_LE(std::fabs(c.target - value), gap) << "moved away at step " << i;
        gap = std::fabs(c.target - value);

        v = Vector3::smoothDamp(v, goal, velocity3, c.smoothTime, c.deltaTime);
        // The dot product of the remaining offset with the direction of travel is negative before
        // the goal and positive beyond it; the small allowance is for rounding.
        ASSERT_LE(Vector3::dot(v - goal, goal - Vector3{c.current, -c.current, 0.5f * c.current}), 1e-4f)
            << "vector passed the target at step " << i;
    }
    EXPECT_NEAR(value, c.target, 1e-3f);
    expectNear(v, goal, 1e-3f);
}

// The long frame lasts ten times its smoothing time, and the last row has a smoothing time of 0;
// both must still settle without overshooting.
INSTANTIATE_TEST_SUITE_P(Cases, SmoothDamp,
                         ::testing::Values(DampCase{0, 10, 0.3f, 1.0f / 60}, DampCase{10, -5, 0.1f, 1.0f / 60},
                                           DampCase{0, 1, 0.05f, 0.5f},  // a long frame
                                           DampCase{3, 3.001f, 1.0f, 1.0f / 30}, DampCase{-2, 2, 0.0f, 0.02f}));

TEST(SmoothDamp, StandsStillWithoutTimeOrDistance) {
    float velocity = 0.0f;
    // A frame of no length must leave the value as it is, even though the target is 4 away. The
    // same velocity goes through both calls, so the final check covers the two of them.
    EXPECT_EQ(Mathf::smoothDamp(1.0f, 5.0f, velocity, 0.2f, 0.0f), 1.0f);
    EXPECT_EQ(Mathf::smoothDamp(5.0f, 5.0f, velocity, 0.2f, 0.02f), 5.0f);
    EXPECT_EQ(velocity, 0.0f);
}

// The repeat test uses this too, with a as the value to wrap and b as the length.
struct AngleCase {
    float a;
    float b;
    float expected;
};

TEST(Mathf, DeltaAngleIsTheShortestSignedTurn) {
    // Results lie above -180 and up to 180, so an exact half turn is +180 whichever way it is
    // asked for, while 181 becomes -179.
    const AngleCase cases[] = {{0, 90, 90},    {0, 270, -90}, {350, 10, 20}, {10, 350, -20},   {0, 180, 180},
                               {0, -180, 180}, {180, 0, 180}, {720, 45, 45}, {-45, 45, 90},    {0, 540, 180},
                               {90, 90, 0},    {0, 181, -179}, {1e4f, 1e4f + 30, 30}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::deltaAngle(c.a, c.b), c.expected, 1e-3f) << c.a << " -> " << c.b;
    }
}

TEST(Mathf, RepeatWrapsIntoTheLength) {
    // Negative values wrap up from the top, -10 to 350, rather than keeping their sign as fmod
    // would; whole multiples of the length give 0.
    const AngleCase cases[] = {{370, 360, 10},  {-10, 360, 350}, {720, 360, 0},  {5.5f, 2, 1.5f},
                               {-0.5f, 2, 1.5f}, {0, 360, 0},     {-720, 360, 0}, {359.5f, 360, 359.5f}};
    for (const auto& c : cases) {
        const float r = Mathf::repeat(c.a, c.b);
        EXPECT_NEAR(r, c.expected, 1e-4f) << "repeat(" << c.a << ", " << c.b << ")";
        EXPECT_GE(r, 0.0f);
        EXPECT_LE(r, c.b);
    }
}

TEST(Bounds, GrowsToTakeInPointsAndBoxes) {
    // A box is given by its centre and full size, so this one runs from -1 to 1 on each axis.
    engine::Bounds b{{0, 0, 0}, {2, 2, 2}};
    b.encapsulate(Vector3{3, -1, 0});
    expectNear(b.min(), {-1, -1, -1});
    expectNear(b.max(), {3, 1, 1});
    // This box reaches from 4.5 to 5.5 in y, so just the top of b moves, to 5.5.
    b.encapsulate(engine::Bounds{{0, 5, 0}, {1, 1, 1}});
    expectNear(b.max(), {3, 5.5f, 1});
    EXPECT_TRUE(b.contains({3, 5.5f, 1})) << "the faces belong to the box";
    // b now ends at x = 3, which is where a box of width 2 centred on 4 begins. Centred on 4.01 it
    // begins at 3.01 and misses.
    EXPECT_TRUE(b.intersects(engine::Bounds{{4, 0, 0}, {2, 2, 2}})) << "touching faces meet";
    EXPECT_FALSE(b.intersects(engine::Bounds{{4.01f, 0, 0}, {2, 2, 2}}));
}

}  // namespace
