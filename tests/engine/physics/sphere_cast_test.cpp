/*
 * Checks sphere casts and sphere overlaps through the physics interface, against a fixed course of
 * colliders that is rebuilt for each test. The tests compare hits by collider name and order, and
 * where it matters by distance, point and normal, then vary range, layers, triggers, radius,
 * object state and bad arguments. Casts list hits by distance and overlaps list colliders in
 * creation order. A last test calls the shape routines directly at large coordinates, where
 * rounding is coarser.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/quaternion.h"
#include "engine/physics/convex_shape.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape_distance.h"
#include "physics_fixture.h"
#include "support/expect_near.h"

namespace {

using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;
using testing_support::expectNear;

struct ExpectedHit {
    const char* name;
    float distance;
    Vector3 point;
    Vector3 normal;
};

// A course of colliders along +z, one of each kind, and casts of a sphere of radius 0.5 down it.
class SphereCasts : public physics_testing::PhysicsFixture {
protected:
    // Creation order matters here, because overlap results follow it. "start" reaches over the
    // cast's origin, "beside" is 3 off the axis and out of reach of the usual radius, and "behind"
    // is never ahead of the cast.
    void SetUp() override {
        PhysicsFixture::SetUp();
        sphere("start", {0, 0, 0.2f}, 0.5f);
        // The final false makes this the one collider of the course that is not a trigger, which
        // the TriggersIgnored case relies on.
        sphere("sphere", {0, 0, 5}, 0.5f, false);
        // This helper takes full sizes, unlike the half extents of ConvexShape::box: the near face
        // is at z = 9.5 and a sphere of radius 0.5 stops at 9.
        box("box", {0, 0, 10}, {1, 1, 1});
        // Radius 0.5, height 2 and axis 2, which is z. The near tip is therefore at z = 14.
        capsule("capsule", {0, 0, 15}, 0.5f, 2, 2);
        auto& turned = box("turned", {0, 0, 20}, {1, 1, 1});
        turned.transform().setRotation(engine::Quaternion::euler(0, 45, 0));
        sphere("grazed", {0.9f, 0, 25}, 0.5f);
        sphere("beside", {3, 0, 12}, 0.5f);
        sphere("behind", {0, 0, -5}, 0.5f);
    }

    std::vector<RaycastHit> cast(float maxDistance, int mask = Physics::allLayers,
                                 Physics::QueryTriggers triggers = Physics::QueryTriggers::Collide, float radius = 0.5f) {
        return e().physics().sphereCastAll({0, 0, 0}, radius, {0, 0, 1}, maxDistance, mask, triggers);
    }
    // A hit without a collider becomes "?", so it shows up as a readable mismatch in the
    // comparison instead of a null dereference.
    static std::vector<std::string> names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider ? h.collider->name() : "?");
        return out;
    }
};

TEST_F(SphereCasts, EveryHitWithItsPointAndNormalInOrderOfDistance) {
    // Half the diagonal of a unit square, about 0.707. Turned by 45 degrees, the box points an
    // edge at the cast, at z = 20 - 0.707.
    const float halfDiagonal = std::sqrt(0.5f);
    const float grazeDepth = std::sqrt(1.0f - 0.81f);  // centres 1 apart, 0.9 across
    // A collider already overlapped at the start reports distance 0 and a normal straight against
    // the cast. For "grazed" the depth is about 0.436, so the sphere stops at z = 24.564. With
    // equal radii the contact point lies halfway between the centres, at x = 0.45, and the normal
    // points from the target back to the moved sphere.
    const ExpectedHit expected[] = {
        {"start", 0, {0, 0, 0}, {0, 0, -1}},
        {"sphere", 4, {0, 0, 4.5f}, {0, 0, -1}},
        {"box", 9, {0, 0, 9.5f}, {0, 0, -1}},
        {"capsule", 13.5f, {0, 0, 14}, {0, 0, -1}},
        {"turned", 19.5f - halfDiagonal, {0, 0, 20 - halfDiagonal}, {0, 0, -1}},
        {"grazed", 25 - grazeDepth, {0.45f, 0, 25 - grazeDepth * 0.5f}, {-0.9f, 0, -grazeDepth}},
    };
    const auto hits = cast(100);
    // Must hold before the loop, which indexes both lists with one counter.
    ASSERT_EQ(hits.size(), std::size(expected)) << ::testing::PrintToString(names(hits));
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const auto& want = expected[i];
        EXPECT_EQ(hits[i].collider->name(), want.name);
        EXPECT_NEAR(hits[i].distance, want.distance, 1e-3f) << want.name;
        expectNear(hits[i].point, want.point, 1e-3f, std::string(want.name) + " point");
        expectNear(hits[i].normal, want.normal, 1e-3f, std::string(want.name) + " normal");
    }
}

TEST_F(SphereCasts, DistanceMaskTriggersAndRadiusFilterTheHits) {
    struct Case {
        const char* name;
        float maxDistance;
        int mask;
        Physics::QueryTriggers triggers;
        float radius;
        std::vector<std::string> expected;
    };
    // Layer 6 corresponds to mask bit 1 << 6, the 64 used in the LayerSixOnly case.
    named("box").setLayer(6);
    named("grazed").setLayer(6);
    const auto collide = Physics::QueryTriggers::Collide;
    // The box is reached at 9, between the limits 8.9 and 9.1. With radius 2.6 the sum for
    // "beside" is 3.1 against 3 across, so it is met at 12 - sqrt(3.1 * 3.1 - 9), about 11.22.
    // That is just ahead of the capsule at 14 - 2.6 = 11.4, hence its place in the list.
    const Case cases[] = {
        {"ShortOfTheBox", 8.9f, Physics::allLayers, collide, 0.5f, {"start", "sphere"}},
        {"JustReachingTheBox", 9.1f, Physics::allLayers, collide, 0.5f, {"start", "sphere", "box"}},
        {"NoDistanceOnlyTheStart", 0, Physics::allLayers, collide, 0.5f, {"start"}},
        {"LayerSixOnly", 100, 64, collide, 0.5f, {"box", "grazed"}},
        {"NoLayers", 100, 0, collide, 0.5f, {}},
        {"TriggersIgnored", 100, Physics::allLayers, Physics::QueryTriggers::Ignore, 0.5f, {"sphere"}},
        {"WideEnoughForTheOneBeside", 100, Physics::allLayers, collide, 2.6f,
         {"start", "sphere", "box", "beside", "capsule", "turned", "grazed"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(names(cast(c.maxDistance, c.mask, c.triggers, c.radius)), c.expected) << c.name;
    }
}

TEST_F(SphereCasts, OnlyEnabledCollidersOfActiveObjectsAreHit) {
    // A disabled component, an inactive object and an immediate destruction each take a collider
    // out of the very next query, with no physics step in between. The range of 16 ends before
    // "turned", so "start" alone remains.
    named("sphere").getComponent<engine::Collider>()->setEnabled(false);
    named("box").setActive(false);
    e().destroyImmediate(named("capsule"));
    EXPECT_EQ(names(cast(16)), (std::vector<std::string>{"start"}));
}

TEST_F(SphereCasts, ScaledAndNestedCollidersUseTheirWorldShape) {
    auto& parent = engine::GameObject::create("parent");
    parent.transform().setPosition({0, 0, 30});
    parent.transform().setLocalScale({2, 2, 2});
    auto& child = sphere("child", {0, 0, 0}, 0.5f);
    // With false the child keeps its local position of zero, which puts it at the parent's place,
    // z = 30.
    child.gameObject().setParent(&parent, false);
    child.center = {0, 0, 1};  // 2 ahead of the parent, radius 1, in the world
    const auto hits = e().physics().sphereCastAll({0, 0, 28}, 0.5f, {0, 0, 1}, 5);
    ASSERT_EQ(names(hits), (std::vector<std::string>{"child"}));
    // The collider's centre is at 30 + 2 * 1 = 32 with radius 1, so its near side is at 31. The
    // cast starts at 28 with radius 0.5 and travels 31 - 28 - 0.5 = 2.5.
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-3f);
}

TEST_F(SphereCasts, TiesKeepCreationOrderAndTheDirectionNeedNotBeUnit) {
    // The twins mirror each other across the path, so they are hit at equal distances and only the
    // tie rule can order them. At y = 10 they are clear of the course below.
    sphere("twinA", {-4, 10, 8}, 0.5f);
    sphere("twinB", {4, 10, 8}, 0.5f);
    const auto hits = e().physics().sphereCastAll({0, 10, 0}, 4, {0, 0, 3}, 20);
    EXPECT_EQ(names(hits), (std::vector<std::string>{"twinA", "twinB"}));
}

TEST_F(SphereCasts, BadArgumentsAreLoggedAndFindNothing) {
    // NaN compares false with everything, so a plain test for a negative value lets it through; it
    // is tried in the origin, the direction and the distance.
    const float nan = std::nanf("");
    struct Case {
        Vector3 origin;
        float radius;
        Vector3 direction;
        float distance;
    };
    const Case cases[] = {{{0, 0, 0}, -1, {0, 0, 1}, 10},
                          {{0, 0, 0}, 0.5f, {0, 0, 0}, 10},
                          {{0, 0, 0}, 0.5f, {0, 0, 1}, -1},
                          {{nan, 0, 0}, 0.5f, {0, 0, 1}, 10},
                          {{0, 0, 0}, 0.5f, {0, nan, 1}, 10},
                          {{0, 0, 0}, 0.5f, {0, 0, 1}, nan}};
    for (const auto& c : cases) EXPECT_TRUE(e().physics().sphereCastAll(c.origin, c.radius, c.direction, c.distance).empty());
    // One error for each bad call, six in total.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "sphereCastAll"), std::size(cases));
    // Endless is a distance too.
    EXPECT_EQ(e().physics().sphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1}).size(), 6u);
}

TEST_F(SphereCasts, OverlapSphereListsWhatTouchesInCreationOrder) {
    // Returns names in the order the query gave them, without sorting, so the expectations below
    // also check the order.
    auto list = [&](Vector3 center, float radius, int mask = Physics::allLayers) {
        std::vector<std::string> out;
        for (const auto& c : e().physics().overlapSphere(center, radius, mask)) out.push_back(c->name());
        return out;
    };
    // The box is at the very centre of the query yet comes second, because creation order counts
    // and not nearness. "turned" begins beyond z = 19 and stays outside the reach of 15.1.
    EXPECT_EQ(list({0, 0, 10}, 5.1f), (std::vector<std::string>{"sphere", "box", "capsule", "beside"}));
    EXPECT_EQ(list({0, 0, 10.5f}, 0.01f), (std::vector<std::string>{"box"})) << "touching the face counts";
    EXPECT_TRUE(list({0, 0, 10}, 5.1f, 1 << 6).empty());
    EXPECT_TRUE(list({0, 0, 10}, -1).empty());
    // The empty layer mask above is a valid query that finds nothing; the negative radius is the
    // one that logs.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "overlapSphere"), 1u);
}

}  // namespace

namespace {

// Far down a long course floats are coarse; casts and contacts there must still land.
TEST(FarAlongTheCourse, CastsAndContactsStillLand) {
    using engine::detail::ConvexShape;
    using engine::detail::ShapeDistance;
    // Neighbouring floats are about 0.00003 apart near 500 and about 0.001 apart near 9000, which
    // is why the tolerances here are 0.02.
    for (float z : {500.0f, 2000.0f, 9000.0f}) {
        const auto sphereHit = ShapeDistance::castSphere(ConvexShape::point({0.3f, 0, z + 5}, 0.5f), {0, 0, z}, 0.5f,
                                                         {0, 0, 1}, 10);
        ASSERT_TRUE(sphereHit.has_value()) << z;
        // The centres are 0.3 apart across the path and the radii add up to 1, so contact comes
        // sqrt(1 - 0.09), about 0.954, before the target's centre.
        EXPECT_NEAR(sphereHit->distance, 5 - std::sqrt(1 - 0.09f), 2e-2f) << z;
        const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
        const auto boxHit = ShapeDistance::castSphere(ConvexShape::box({0, 0, z + 5}, axes, {1, 1, 0.025f}), {0, 0, z},
                                                      0.1f, {0, 0, 1}, 10);
        ASSERT_TRUE(boxHit.has_value()) << z;
        // The slab's near face is 0.025 in front of its centre and the sphere's radius is 0.1: 5 -
        // 0.025 - 0.1 = 4.875.
        EXPECT_NEAR(boxHit->distance, 4.875f, 2e-2f) << z;
        const auto gate = ConvexShape::box({0, 0, z + 10}, axes, {1, 1, 0.025f});
        const auto shot = ConvexShape::point({0, 0, z + 10.2f}, 0.1f);
        // The gap is 0.2 - 0.025 - 0.1 = 0.075, far above the rounding at these coordinates.
        // Sweeping the shot back by 0.5 takes it to z + 9.7, right through the gate.
        EXPECT_FALSE(ShapeDistance::touching(shot, gate)) << z;
        EXPECT_TRUE(ShapeDistance::touching(shot.swept({0, 0, -0.5f}), gate)) << z;
    }
}

}  // namespace
