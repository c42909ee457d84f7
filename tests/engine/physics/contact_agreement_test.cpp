/*
 * Checks the contacts a physics step reports against a slow pass over every pair. Each case places
 * a crowd of random colliders that stay put, steps once, then in each of six rounds adds new
 * probes, steps again, and compares what each probe's Entered was told with what touching() works
 * out from the same poses. The stills last through the whole case, while the probes are destroyed
 * at the end of their round. Every shape, place, layer and trigger flag of the crowd is drawn from
 * one seeded generator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape_distance.h"
#include "engine/ref.h"
#include "physics_fixture.h"

namespace {

using engine::Collider;
using engine::GameObject;
using engine::Vector3;

// What a fresh probe's first step tells it of.
class Entered : public engine::Component {
public:
    // A set, so the order in which contacts are delivered plays no part in the comparison.
    std::set<const Collider*> others;
    void onTriggerEnter(Collider& other) override { others.insert(&other); }
};

struct CrowdCase {
    const char* name;
    int stills;
    int probes;  // made anew each round, so each is new to the step and has not moved
    // A trigger along the whole crowd, ahead of every other: whatever changes lies within its reach.
    bool longTrigger;
};

void PrintTo(const CrowdCase& c, std::ostream* os) { *os << c.name; }

const CrowdCase kCases[] = {
    {"AmongStills", 200, 8, false},
    {"OverALongTrigger", 200, 8, true},
    {"ManyProbesOverALongTrigger", 200, 90, true},
    {"MostlyProbes", 10, 30, false},
};

class ContactAgreement : public physics_testing::PhysicsFixture, public ::testing::WithParamInterface<CrowdCase> {
protected:
    // gtest builds a new fixture for each case, so every case starts from the same seed. An extra
    // draw anywhere shifts all the placements after it.
    std::mt19937 rng{77};

    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    // The distribution includes both ends, hence n - 1: pick(3) gives 0, 1 or 2. n must be at
    // least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    Collider& place(const std::string& name) {
        auto& o = GameObject::create(name);
        // A braced list is evaluated left to right, so the three draws fall to x, y and z in a
        // fixed order.
        o.transform().setPosition({uniform(-6, 6), uniform(-1, 1), uniform(-30, 30)});
        o.setLayer(pick(3));
        Collider* c = nullptr;
        switch (pick(3)) {
            case 0: {
                auto& box = o.addComponent<engine::BoxCollider>();
                box.size = {uniform(0.2f, 3), uniform(0.2f, 3), uniform(0.2f, 3)};
                c = &box;
                break;
            }
            case 1: {
                auto& ball = o.addComponent<engine::SphereCollider>();
                ball.radius = uniform(0.1f, 1.5f);
                c = &ball;
                break;
            }
            default: {
                auto& capsule = o.addComponent<engine::CapsuleCollider>();
                capsule.radius = uniform(0.1f, 1);
                capsule.height = uniform(0.5f, 3);
                capsule.direction = pick(3);
                c = &capsule;
                break;
            }
        }
        c->isTrigger = pick(2) == 0;
        return *c;
    }

    // Every collider the probe touches as it stands, by the pair rules, the slow way.
    std::set<const Collider*> touching(const Collider& probe, const std::vector<engine::Ref<Collider>>& all) {
        // Applies the tests from cheap to costly, and works out world shapes only for pairs whose
        // flags and layers allow a contact.
        std::set<const Collider*> out;
        for (const auto& ref : all) {
            const Collider* other = ref.get();
            if (!other || other == &probe || !other->isRegistered()) continue;
            // Two solid colliders raise no trigger callback, so one of the pair must be a trigger.
            if (!probe.isTrigger && !other->isTrigger) continue;
            if (!e().physics().layersCollide(probe.gameObject().layer(), other->gameObject().layer())) continue;
            // The older collider goes first, whichever of the two is the probe. Near the limit of
            // touching, rounding may depend on the order of the arguments, so each pair is asked
            // in one order only.
            const bool older = other->instanceId() < probe.instanceId();
            const auto a = (older ? *other : probe).worldShape();
            const auto b = (older ? probe : *other).worldShape();
            if (engine::detail::ShapeDistance::touching(a, b)) out.insert(other);
        }
        return out;
    }
};

TEST_P(ContactAgreement, EveryPairThatTouchesIsFoundHoweverFewMoved) {
    const CrowdCase& c = GetParam();
    // Layers are drawn from 0 to 2, so some overlapping pairs must go unreported.
    e().physics().ignoreLayerCollision(1, 2);
    std::vector<engine::Ref<Collider>> stills;
    if (c.longTrigger) {
        // Reaches 10, 2 and 50 units from the origin on x, y and z, while the crowd's positions
        // stay within 6, 1 and 30.
        auto& row = box("row", {0, 0, 0}, {20, 4, 100});
        stills.emplace_back(row);
    }
    for (int i = 0; i < c.stills; ++i) stills.emplace_back(place("s" + std::to_string(i)));
    // Lets the stills' contacts with each other begin before the first probe appears.
    tick();

    std::size_t found = 0;
    for (int round = 0; round < 6; ++round) {
        // Starts from the stills and gains this round's probes, since probes can touch each other
        // too.
        std::vector<engine::Ref<Collider>> everyone = stills;
        std::vector<Collider*> probes;
        for (int i = 0; i < c.probes; ++i) {
            Collider& probe = place("p" + std::to_string(i));
            probe.gameObject().addComponent<Entered>();
            probes.push_back(&probe);
            everyone.emplace_back(probe);
        }
        tick();
        for (Collider* probe : probes) {
            SCOPED_TRACE("round " + std::to_string(round) + ", " + probe->name());
            const auto expected = touching(*probe, everyone);
            EXPECT_EQ(probe->gameObject().getComponent<Entered>()->others, expected);
            found += expected.size();
        }
        // Waits until every probe is checked: one destroyed earlier would drop out of the expected
        // sets of those after it.
        for (Collider* probe : probes) e().destroyImmediate(probe->gameObject());
    }
    // Crowded enough that the probes have something to find.
    EXPECT_GT(found, static_cast<std::size_t>(c.probes));
}

INSTANTIATE_TEST_SUITE_P(Physics, ContactAgreement, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
