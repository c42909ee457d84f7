/*
 * Checks the physics queries against Scan, which looks at every collider one by one. The test
 * builds a random crowd, some of it under parents, and then in each round makes a few changes,
 * sometimes steps, and runs random overlap and cast queries through both. Scan holds refs to the
 * same live colliders, so it sees each change without being told. Results must match in content,
 * order and exact values, which is why both of Scan's queries give a fixed order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/math/quaternion.h"
#include "engine/physics/convex_shape.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape_distance.h"
#include "engine/ref.h"
#include "physics_fixture.h"

namespace {

using engine::Collider;
using engine::GameObject;
using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;
using engine::detail::ConvexShape;
using engine::detail::ShapeDistance;

// What a query finds, worked out by looking at every collider as it stands, the slow way.
class Scan {
public:
    // The list is fixed here, so every collider must exist by then. One destroyed later reads as
    // null and is skipped.
    explicit Scan(std::vector<engine::Ref<Collider>> colliders) : _colliders(std::move(colliders)) {}

    std::vector<RaycastHit> sphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                          int mask, Physics::QueryTriggers triggers) const {
        // The direction must not be zero. Dividing by its length makes distances along it world
        // units, whatever length the caller passed.
        const Vector3 dir = direction / direction.magnitude();
        // An endless cast gets no box: infinity times a zero component of the direction is not a
        // number, and would spoil the corners.
        const bool bounded = std::isfinite(maxDistance);
        Vector3 lo, hi;
        if (bounded) {
            const Vector3 end = origin + dir * maxDistance;
            const Vector3 r{radius, radius, radius};
            // The box around the whole sweep. From the origin along x with radius 1 and distance
            // 10, it spans -1 to 11 on x and -1 to 1 on y and z.
            lo = Vector3::min(origin, end) - r;
            hi = Vector3::max(origin, end) + r;
        }
        std::vector<RaycastHit> out;
        for (Collider* c : taking(mask, triggers)) {
            const ConvexShape shape = c->worldShape();
            Vector3 sLo, sHi;
            shape.bounds(sLo, sHi);
            // Boxes that share only a face or an edge count as meeting.
            const bool meet = lo.x <= sHi.x && hi.x >= sLo.x && lo.y <= sHi.y && hi.y >= sLo.y && lo.z <= sHi.z &&
                              hi.z >= sLo.z;
            // Bounds that miss the box rule a collider out before castSphere() is asked, so the
            // box decides borderline misses.
            if (bounded && !meet) continue;
            if (auto contact = ShapeDistance::castSphere(shape, origin, radius, dir, maxDistance)) {
                out.push_back(RaycastHit{engine::Ref<Collider>(*c), contact->point, contact->normal, contact->distance});
            }
        }
        // Nearest first, with ties broken by instance id. Without the tie-break, equal distances
        // could come out in either order and the comparison by index would fail.
        std::sort(out.begin(), out.end(), [](const RaycastHit& x, const RaycastHit& y) {
            return x.distance != y.distance ? x.distance < y.distance
                                            : x.collider->instanceId() < y.collider->instanceId();
        });
        return out;
    }

    std::vector<Collider*> overlapSphere(Vector3 center, float radius, int mask, Physics::QueryTriggers triggers) const {
        std::vector<Collider*> out;
        // A sphere is a point with a radius, so the overlap uses the same touching test as any
        // pair of shapes.
        const ConvexShape probe = ConvexShape::point(center, radius);
        for (Collider* c : taking(mask, triggers)) {
            if (ShapeDistance::touching(probe, c->worldShape())) out.push_back(c);
        }
        return out;
    }

private:
    // The filter both queries share: registered, let in by the trigger rule, and on a layer of the
    // mask.
    std::vector<Collider*> taking(int mask, Physics::QueryTriggers triggers) const {
        std::vector<Collider*> out;
        for (const auto& ref : _colliders) {
            Collider* c = ref.get();
            if (!c || !c->isRegistered()) continue;
            if (triggers == Physics::QueryTriggers::Ignore && c->isTrigger) continue;
            // Layer 2 is tested against bit 4. The shift is done unsigned so that layer 31 is well
            // defined too.
            if ((static_cast<unsigned>(mask) & (1u << c->gameObject().layer())) == 0) continue;
            out.push_back(c);
        }
        // overlapSphere() hands on this order as its result, so it is part of what the test
        // compares.
        std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->instanceId() < b->instanceId(); });
        return out;
    }

    std::vector<engine::Ref<Collider>> _colliders;
};

// A seeded crowd of boxes, spheres and capsules, some under moving parents, changed in every way
// a collider can change between queries, and between steps now and then.
class QueryAgreement : public physics_testing::PhysicsFixture {
protected:
    // A fixed seed, so the same crowd, changes and queries come up on each run with the same
    // standard library.
    std::mt19937 rng{20240611};

    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    Vector3 somewhere() { return {uniform(-30, 30), uniform(-2, 2), uniform(-30, 30)}; }

    Collider& addCollider(GameObject& o) {
        switch (pick(3)) {
            case 0: {
                auto& box = o.addComponent<engine::BoxCollider>();
                box.size = {uniform(0.1f, 3), uniform(0.1f, 3), uniform(0.1f, 3)};
                return box;
            }
            case 1: {
                auto& ball = o.addComponent<engine::SphereCollider>();
                ball.radius = uniform(0.1f, 2);
                return ball;
            }
            default: {
                auto& capsule = o.addComponent<engine::CapsuleCollider>();
                capsule.radius = uniform(0.1f, 1);
                capsule.height = uniform(0.5f, 4);
                capsule.direction = pick(3);
                return capsule;
            }
        }
    }

    // Makes one random change to one random collider, its object or a parent. Cases 0 to 8 are
    // spelled out, and the default takes 9, so each kind is equally likely.
    void change(std::vector<GameObject*>& parents, std::vector<Collider*>& colliders) {
        Collider& c = *colliders[static_cast<std::size_t>(pick(static_cast<int>(colliders.size())))];
        GameObject& o = c.gameObject();
        switch (pick(10)) {
            case 0: o.transform().setPosition(somewhere()); break;
            case 1: o.transform().setRotation(engine::Quaternion::euler(uniform(0, 360), uniform(0, 360), 0)); break;
            case 2: o.transform().setLocalScale({uniform(0.5f, 2), uniform(0.5f, 2), uniform(0.5f, 2)}); break;
            case 3: {
                GameObject& p = *parents[static_cast<std::size_t>(pick(static_cast<int>(parents.size())))];
                // Moves every collider beneath this parent without touching their own transforms.
                p.transform().setPosition(somewhere());
                p.transform().setLocalRotation(engine::Quaternion::euler(0, uniform(0, 360), 0));
                break;
            }
            case 4: {
                // One time in three the object goes to the root. The parent is drawn either way,
                // so the number of draws stays the same.
                const bool toRoot = pick(3) == 0;
                GameObject* p = parents[static_cast<std::size_t>(pick(static_cast<int>(parents.size())))];
                const bool keepPlace = pick(2) == 0;
                o.setParent(toRoot ? nullptr : p, keepPlace);
                break;
            }
            case 5: c.center = {uniform(-2, 2), uniform(-1, 1), uniform(-2, 2)}; break;
            // This switches the collider alone, while the next case switches its whole object.
            // Both are toggles, so a later change can bring the collider back.
            case 6: c.setEnabled(!c.enabled()); break;
            case 7: o.setActive(!o.activeSelf()); break;
            case 8: o.setLayer(pick(3)); break;
            default: c.isTrigger = !c.isTrigger; break;
        }
    }
};

TEST_F(QueryAgreement, QueriesFindWhatAScanOfEveryColliderFinds) {
    std::vector<GameObject*> parents;
    for (int i = 0; i < 6; ++i) {
        auto& p = GameObject::create("parent");
        p.transform().setPosition(somewhere());
        parents.push_back(&p);
    }
    std::vector<Collider*> colliders;
    std::vector<engine::Ref<Collider>> refs;
    for (int i = 0; i < 160; ++i) {
        auto& o = GameObject::create("c" + std::to_string(i));
        // For multiples of 3, i % 6 is 0 or 3, so only those two parents start with children. The
        // others gain theirs through change().
        if (i % 3 == 0) o.setParent(parents[static_cast<std::size_t>(i % 6)], false);
        // Set after the parent, so for a child the position is relative to it.
        o.transform().setLocalPosition(somewhere());
        // Layer from i % 3 and trigger flag from i % 2 spread the six combinations evenly.
        o.setLayer(i % 3);
        Collider& c = addCollider(o);
        c.isTrigger = i % 2 == 0;
        colliders.push_back(&c);
        refs.emplace_back(c);
    }
    const Scan scan(refs);
    int compared = 0;
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 6; ++i) change(parents, colliders);
        // Steps in rounds 0, 3, 6 and so on. In the other rounds the queries follow the changes
        // directly, so they must see them without a step.
        if (round % 3 == 0) tick();
        for (int q = 0; q < 12; ++q) {
            // A quarter of the queries take all layers, the rest a single one: mask 1, 2 or 4.
            const int mask = pick(4) == 0 ? Physics::allLayers : 1 << pick(3);
            const auto triggers = pick(2) ? Physics::QueryTriggers::Collide : Physics::QueryTriggers::Ignore;
            const Vector3 at = somewhere();
            const float radius = uniform(0, 4);
            SCOPED_TRACE("round " + std::to_string(round) + ", query " + std::to_string(q));
            std::vector<Collider*> overlapping;
            for (const auto& ref : e().physics().overlapSphere(at, radius, mask, triggers)) overlapping.push_back(ref.get());
            EXPECT_EQ(overlapping, scan.overlapSphere(at, radius, mask, triggers));

            const Vector3 direction{uniform(-1, 1), uniform(-0.2f, 0.2f), uniform(-1, 1)};
            // Skips directions shorter than 0.1, whose square is 0.01, as too short to normalise
            // well. The overlap above has been checked by then.
            if (direction.sqrMagnitude() < 0.01f) continue;
            // One cast in eight is endless, which takes Scan's path without a box.
            const float distance = pick(8) == 0 ? engine::Mathf::infinity : uniform(0, 20);
            const auto hits = e().physics().sphereCastAll(at, radius * 0.5f, direction, distance, mask, triggers);
            const auto expected = scan.sphereCastAll(at, radius * 0.5f, direction, distance, mask, triggers);
            // Stops the test on a mismatch, because the loop below indexes both lists by the size
            // of one.
            ASSERT_EQ(hits.size(), expected.size());
            for (std::size_t h = 0; h < hits.size(); ++h) {
                EXPECT_EQ(hits[h].collider.get(), expected[h].collider.get()) << "hit " << h;
                // Compared with no tolerance, so Scan must keep to the same arithmetic as the
                // query, including how it normalises the direction.
                EXPECT_EQ(hits[h].distance, expected[h].distance) << "hit " << h;
                EXPECT_EQ(hits[h].point, expected[h].point) << "hit " << h;
                EXPECT_EQ(hits[h].normal, expected[h].normal) << "hit " << h;
            }
            compared += static_cast<int>(expected.size() + overlapping.size());
        }
    }
    // The crowd is dense enough that the queries find something to compare.
    EXPECT_GT(compared, 200);
}

}  // namespace
