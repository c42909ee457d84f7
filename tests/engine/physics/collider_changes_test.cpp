/*
 * Changes a collider in many ways between physics steps and checks that queries see the result
 * straight away, while the touch callbacks wait for the next step. Each row first arranges the
 * stage so that the mover can't be found at the goal, then makes one change that brings it there.
 * The shared test builds the stage, lets it stand for three steps, applies the change and compares
 * queries and journal. The journal gathers callbacks from the fixture's colliders, so it has to be
 * emptied before the change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics.h"
#include "physics_fixture.h"

namespace {

using engine::GameObject;
using engine::Physics;
using engine::Vector3;
using physics_testing::Journal;

const Vector3 kStart{0, 0, -20};
const Vector3 kGoal{0, 0, 20};

// "mover", a plain sphere on a child of "rig" (itself a child of "base"), starts at kStart; the
// trigger "probe" waits at kGoal, with "holder" above it. Far off, enough triggers that queries
// go through the grid as in a full course.
struct Stage {
    engine::Engine& engine;
    GameObject& base;
    GameObject& rig;
    GameObject& holder;
    engine::SphereCollider& mover;
    GameObject& object() { return mover.gameObject(); }
};

// arrange runs before the quiet steps and change after them. The defaults suit a mover that is
// visible at the start, leaves it and then enters the probe.
struct ChangeCase {
    const char* name;
    std::function<void(Stage&)> arrange;
    std::function<void(Stage&)> change;
    bool foundAtStartBefore = true;
    // False for a change that reaches the goal while still covering the start.
    bool leavesStart = true;
    Journal nextStep{"probe.enter(mover)", "mover.enter(probe)"};
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

const auto nothing = [](Stage&) {};
// Puts the mover at the goal first and then hides it from the queries by the given means. The
// function is captured by value because the returned lambda outlives this call.
auto waitingAtGoal(std::function<void(Stage&)> more) {
    return [more](Stage& s) {
        s.object().transform().setPosition(kGoal);
        more(s);
    };
}

// The moves are chosen to end at z = 20: the base adds 40 to -20, and a half turn of the rig flips
// -20 to 20. A radius of 40 around z = -20 just reaches the goal's centre while still covering the
// start.
const ChangeCase kCases[] = {
    {"BaseMoves", nothing, [](Stage& s) { s.base.transform().setPosition({0, 0, 40}); }},
    {"RigTurns", nothing, [](Stage& s) { s.rig.transform().setLocalRotation(engine::Quaternion::euler(0, 180, 0)); }},
    {"RigScales",
     [](Stage& s) {
         // The mover sits at -40 + 20 = -20 as before, but scaling the rig by 3 takes it to -40 +
         // 60 = 20.
         s.base.transform().setPosition({0, 0, -40});
         s.object().transform().setLocalPosition({0, 0, 20});
     },
     [](Stage& s) { s.rig.transform().setLocalScale({3, 3, 3}); }},
    {"MovesUnderAnotherParent", nothing, [](Stage& s) { s.object().setParent(&s.holder, false); }},
    {"LeavesItsParent",
     [](Stage& s) {
         // Under the base this is z = -20; with the parent gone, the kept local position of 20
         // becomes the world position.
         s.base.transform().setPosition({0, 0, -40});
         s.object().transform().setLocalPosition({0, 0, 20});
     },
     [](Stage& s) { s.object().setParent(nullptr, false); }},
    {"MovedByCodeAfterStandingStill", nothing, [](Stage& s) { s.object().transform().setPosition(kGoal); }},
    {"CentreMoves", nothing, [](Stage& s) { s.mover.center = {0, 0, 40}; }},
    {"RadiusGrows", nothing, [](Stage& s) { s.mover.radius = 40.0f; }, true, false},
    {"ColliderEnabled", waitingAtGoal([](Stage& s) { s.mover.setEnabled(false); }),
     [](Stage& s) { s.mover.setEnabled(true); }, false},
    {"ObjectActivated", waitingAtGoal([](Stage& s) { s.object().setActive(false); }),
     [](Stage& s) { s.object().setActive(true); }, false},
    {"LayerJoined",
     waitingAtGoal([](Stage& s) {
         // Layer 7 is outside the query mask and ignores layer 0, so the mover is missing from
         // queries and touches nothing until it changes layer.
         s.object().setLayer(7);
         s.engine.physics().ignoreLayerCollision(0, 7);
     }),
     [](Stage& s) { s.object().setLayer(0); }, false},
    // Two triggers touched from the start; the queries here leave triggers out.
    {"StopsBeingATrigger", waitingAtGoal([](Stage& s) { s.mover.isTrigger = true; }),
     [](Stage& s) { s.mover.isTrigger = false; }, false, true, {"probe.stay(mover)", "mover.stay(probe)"}},
};

class ColliderChanges : public physics_testing::PhysicsFixture, public ::testing::WithParamInterface<ChangeCase> {
protected:
    // Just layer 0 is asked for and triggers are left out, so the probe and the fillers stay out
    // of the results.
    std::vector<std::string> overlap(Vector3 at) {
        return names(e().physics().overlapSphere(at, 0.5f, 1 << 0, Physics::QueryTriggers::Ignore));
    }
    std::vector<std::string> castThroughGoal() {
        std::vector<engine::Ref<engine::Collider>> hits;
        // The sweep runs from z = 10 to z = 30 through the goal. With the radius at 40 it begins
        // inside the mover, which must still be reported.
        for (const auto& hit : e().physics().sphereCastAll(kGoal - Vector3{0, 0, 10}, 0.25f, {0, 0, 1}, 20.0f, 1 << 0,
                                                           Physics::QueryTriggers::Ignore)) {
            hits.push_back(hit.collider);
        }
        return names(hits);
    }
    static std::vector<std::string> names(const std::vector<engine::Ref<engine::Collider>>& found) {
        std::vector<std::string> out;
        // An empty reference becomes a question mark, which fails the comparison with a readable
        // name instead of being followed.
        for (const auto& c : found) out.push_back(c ? c->name() : "?");
        return out;
    }
};

TEST_P(ColliderChanges, QueriesSeeTheChangeAtOnceAndTheNextStepTellsOfIt) {
    for (int i = 0; i < 80; ++i) {
        auto& filler = GameObject::create("filler");
        filler.transform().setPosition({100.0f + static_cast<float>(i % 8) * 3, 0, static_cast<float>(i) * 2 - 80});
        filler.addComponent<engine::SphereCollider>().isTrigger = true;
    }
    sphere("probe", kGoal);
    auto& base = GameObject::create("base");
    auto& rig = GameObject::create("rig");
    rig.setParent(&base, false);
    auto& holder = GameObject::create("holder");
    holder.transform().setPosition({0, 0, 40});
    auto& mover = sphere("mover", {0, 0, 0}, 0.5f, false);
    mover.gameObject().setParent(&rig, false);
    mover.transform().setLocalPosition(kStart);
    Stage stage{e(), base, rig, holder, mover};
    const ChangeCase& c = GetParam();
    c.arrange(stage);

    const std::vector<std::string> justMover{"mover"}, none;
    // Several steps with no change let the mover come to be treated as standing still, so the
    // change has to be noticed from that state.
    for (int i = 0; i < 3; ++i) {
        tick();
        EXPECT_EQ(overlap(kGoal), none) << "before, step " << i;
        EXPECT_EQ(overlap(kStart), c.foundAtStartBefore ? justMover : none) << "before, step " << i;
    }
    // Drops callbacks from the quiet steps, such as the enter events of two triggers that touch
    // from the start.
    journal.clear();

    c.change(stage);
    // No step has run since the change, so the queries have to bring the collider's position,
    // shape and layer up to date themselves.
    EXPECT_EQ(overlap(kGoal), justMover);
    EXPECT_EQ(castThroughGoal(), justMover);
    if (c.leavesStart) {
        EXPECT_EQ(overlap(kStart), none);
    }
    EXPECT_EQ(tickJournal(), c.nextStep);
    EXPECT_EQ(overlap(kGoal), justMover) << "after the step";
}

INSTANTIATE_TEST_SUITE_P(Physics, ColliderChanges, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
