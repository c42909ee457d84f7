/*
 * Checks how box, sphere and capsule colliders turn their fields and their object's transform into
 * world bounds, and when they count as part of the physics world. A table of shapes feeds one
 * parameterised test, each row adding and setting up its own collider. The other tests cover
 * closest points, registration as objects and components are switched on and off, and reading and
 * writing fields as JSON. Registration is seen both on the collider and in the total that physics
 * keeps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/data/json_value.h"
#include "engine/data/object_document.h"
#include "engine/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component_types.h"
#include "physics_fixture.h"
#include "support/expect_near.h"

namespace {

using engine::Bounds;
using engine::Quaternion;
using engine::Vector3;
using testing_support::expectNear;

// add attaches the collider and sets its fields, and is called once the object has its position,
// rotation and scale. The bounds are world corners.
struct ShapeCase {
    const char* name;
    std::function<engine::Collider&(engine::GameObject&)> add;
    Vector3 position;
    Vector3 eulerDegrees;
    Vector3 scale;
    Vector3 boundsMin;
    Vector3 boundsMax;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

// Half the diagonal of a square with sides of 2, which is how far such a square reaches along x
// and z once turned by 45 degrees.
const float kRoot2 = std::sqrt(2.0f);

// Spheres take the largest of the three scales: 0.5 * 3 = 1.5. Capsules take the larger of the two
// scales across their axis, so scales of 3 and 2 at the sides also give 1.5, and the height is
// raised to 3 to match.
const ShapeCase kShapes[] = {
    {"BoxOffCentre",
     [](engine::GameObject& go) -> engine::Collider& {
         auto& c = go.addComponent<engine::BoxCollider>();
         // The centre lands at (1, 0, 10) and half the size is (1, 2, 3), which gives the corners
         // (0, -2, 7) and (2, 2, 13).
         c.center = {1, 0, 0};
         c.size = {2, 4, 6};
         return c;
     },
     {0, 0, 10}, {0, 0, 0}, {1, 1, 1}, {0, -2, 7}, {2, 2, 13}},
    {"BoxScaledNegativelyAndTurned",
     [](engine::GameObject& go) -> engine::Collider& {
         auto& c = go.addComponent<engine::BoxCollider>();
         // A scale of -2 has to count as a width of 2; taken with its sign it would swap min and
         // max.
         c.size = {1, 1, 1};
         return c;
     },
     {0, 0, 0}, {0, 45, 0}, {-2, 1, 2}, {-kRoot2, -0.5f, -kRoot2}, {kRoot2, 0.5f, kRoot2}},
    {"SphereGrowsByItsLargestScale",
     [](engine::GameObject& go) -> engine::Collider& {
         auto& c = go.addComponent<engine::SphereCollider>();
         // The offset is scaled too: 1 * 3 puts the centre at y = 3, and the radius of 1.5 then
         // spans 1.5 to 4.5.
         c.center = {0, 1, 0};
         return c;
     },
     {5, 0, 0}, {0, 0, 0}, {1, 3, 2}, {3.5f, 1.5f, -1.5f}, {6.5f, 4.5f, 1.5f}},
    {"CapsuleAlongX",
     [](engine::GameObject& go) -> engine::Collider& {
         auto& c = go.addComponent<engine::CapsuleCollider>();
         c.direction = 0;
         c.height = 4;
         return c;
     },
     {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {-2, -0.5f, -0.5f}, {2, 0.5f, 0.5f}},
    {"CapsuleTurnedUpright",
     [](engine::GameObject& go) -> engine::Collider& {
         auto& c = go.addComponent<engine::CapsuleCollider>();
         // The axis is z here, and the pitch of 90 degrees in this row stands it upright, so the
         // height of 3 shows in y.
         c.direction = 2;
         c.height = 3;
         return c;
     },
     {0, 0, 0}, {90, 0, 0}, {1, 1, 1}, {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
    {"CapsuleNeverShorterThanItsWidth",
     [](engine::GameObject& go) -> engine::Collider& {
         auto& c = go.addComponent<engine::CapsuleCollider>();
         c.radius = 1;
         // Scaled by 2 the height is 1, less than the diameter of 2, so the capsule becomes a
         // sphere of radius 1.
         c.height = 0.5f;
         return c;
     },
     {0, 0, 0}, {0, 0, 0}, {1, 2, 1}, {-1, -1, -1}, {1, 1, 1}},
    {"CapsuleRadiusTakesTheWiderSideScale",
     [](engine::GameObject& go) -> engine::Collider& { return go.addComponent<engine::CapsuleCollider>(); },
     {0, 0, 0}, {0, 0, 0}, {3, 1, 2}, {-1.5f, -1.5f, -1.5f}, {1.5f, 1.5f, 1.5f}},
};

class ColliderShapes : public physics_testing::PhysicsFixture, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ColliderShapes, BoundsFollowCentreSizeAndTransform) {
    const auto& c = GetParam();
    auto& go = engine::GameObject::create(c.name);
    go.transform().setPosition(c.position);
    go.transform().setRotation(Quaternion::euler(c.eulerDegrees));
    go.transform().setLocalScale(c.scale);
    // The bounds are read without running a physics step, so they must come from the transform as
    // it is now.
    const Bounds b = c.add(go).bounds();
    expectNear(b.min(), c.boundsMin, 1e-4f, "min");
    expectNear(b.max(), c.boundsMax, 1e-4f, "max");
}

INSTANTIATE_TEST_SUITE_P(Physics, ColliderShapes, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

class Colliders : public physics_testing::PhysicsFixture {};

TEST_F(Colliders, ClosestPointIsOnTheSurfaceOrThePointItself) {
    auto& b = box("b", {0, 0, 0}, {2, 2, 2});
    // Each coordinate is held within the box's faces at -1 and 1, so 5 becomes 1 while 0.5 stays.
    expectNear(b.closestPoint({5, 0.5f, 0}), {1, 0.5f, 0}, 1e-4f, "outside");
    expectNear(b.closestPoint({0.2f, 0.3f, 0}), {0.2f, 0.3f, 0}, 1e-4f, "inside");
    auto& s = sphere("s", {10, 0, 0}, 1);
    expectNear(s.closestPoint({10, 0, 4}), {10, 0, 1}, 1e-4f, "sphere");
}

TEST_F(Colliders, TakePartOnlyWhileEnabledOnAnActiveObject) {
    auto& s = sphere("s", {0, 0, 0});
    EXPECT_TRUE(s.isRegistered());
    s.setEnabled(false);
    EXPECT_FALSE(s.isRegistered());
    s.setEnabled(true);
    s.gameObject().setActive(false);
    EXPECT_FALSE(s.isRegistered());
    // Checks the physics total as well as the collider's own flag, since the two could drift
    // apart.
    EXPECT_EQ(e().physics().colliderCount(), 0u);
    auto& inactive = engine::GameObject::create("later");
    inactive.setActive(false);
    // A component added to an inactive object waits, and switching the object on is what registers
    // it. The first sphere is still inactive, so the total below is 1.
    auto& c = inactive.addComponent<engine::BoxCollider>();
    EXPECT_FALSE(c.isRegistered());
    inactive.setActive(true);
    EXPECT_EQ(e().physics().colliderCount(), 1u);
}

TEST_F(Colliders, DocumentsHoldTheirFields) {
    const auto doc = engine::Json::parse(R"({
      "name": "Gate", "layer": 6,
      "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "center": {"x": 0, "y": 1, "z": 0},
                                           "size": {"x": 3, "y": 2, "z": 0.1}}},
        {"type": "SphereCollider", "enabled": false, "fields": {"radius": 2}},
        {"type": "CapsuleCollider", "fields": {"radius": 0.25, "height": 1.5, "direction": 2}}
      ]})");
    auto& gate = engine::ObjectDocument::instantiate(doc);
    auto* boxCollider = gate.getComponent<engine::BoxCollider>();
    ASSERT_NE(boxCollider, nullptr);
    EXPECT_TRUE(boxCollider->isTrigger);
    EXPECT_EQ(boxCollider->center, (Vector3{0, 1, 0}));
    EXPECT_EQ(boxCollider->size, (Vector3{3, 2, 0.1f}));
    auto* sphereCollider = gate.getComponent<engine::SphereCollider>();
    ASSERT_NE(sphereCollider, nullptr);
    EXPECT_FALSE(sphereCollider->enabled());
    EXPECT_EQ(sphereCollider->radius, 2.0f);
    auto* capsuleCollider = gate.getComponent<engine::CapsuleCollider>();
    ASSERT_NE(capsuleCollider, nullptr);
    EXPECT_EQ(capsuleCollider->direction, 2);
    // The document holds three colliders, but the sphere is disabled and isn't counted.
    EXPECT_EQ(e().physics().colliderCount(), 2u);

    const auto copy = engine::ObjectDocument::serialize(gate);
    const auto& fields = copy["components"][0]["fields"];
    EXPECT_EQ(fields["isTrigger"], true);
    // 3 and 1.5 are exact in both float and double, so these comparisons need no tolerance; 0.1
    // would not come back as the same double.
    EXPECT_EQ(fields["size"]["x"], 3.0);
    EXPECT_EQ(copy["components"][2]["fields"]["height"], 1.5);
}

TEST_F(Colliders, ACapsuleDirectionOutOfRangeIsLoggedAndReadAsUpright) {
    // The component is made by its type name without an object, so readFields is tested apart from
    // document loading. The name fixes the concrete type, which is what makes the cast below
    // valid.
    auto capsuleCollider = engine::ComponentTypes::create("CapsuleCollider");
    ASSERT_NE(capsuleCollider, nullptr);
    capsuleCollider->readFields(engine::Json::parse(R"({"direction": 3, "height": 5})"));
    auto& typed = static_cast<engine::CapsuleCollider&>(*capsuleCollider);
    // 0, 1 and 2 stand for x, y and z, so 3 falls back to y. The bad member doesn't stop the rest:
    // the height is still read.
    EXPECT_EQ(typed.direction, 1);
    EXPECT_EQ(typed.height, 5.0f);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "direction"), 1u);
}

}  // namespace
