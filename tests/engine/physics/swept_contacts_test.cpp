/*
 * Checks that contacts are found along the path a collider travels in a step, and not just where
 * it stops. Each test moves colliders with a constant velocity or by setting positions, runs
 * physics steps and compares the journal of enter and exit calls. Together they pin down the
 * rules: paths are relative between the two colliders, a collider that has just joined has no
 * path, and an existing contact is judged by where the step ends.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <ostream>
#include <string>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "physics_fixture.h"

namespace {

using engine::Vector3;
using physics_testing::Journal;
using physics_testing::Mover;

constexpr float kProjectileSpeed = 25.0f;  // 0.5 units a step

// A projectile at 25 units per second and a gate 5 cm thick at z = 10. It starts at z = 0.2, so
// its stops (9.7, 10.2) straddle the gate and no single stop touches it.
enum class ShotShape { Sphere, Box, CapsuleAlong, CapsuleAcross };

struct Shot {
    const char* name;
    ShotShape shape;
};

void PrintTo(const Shot& c, std::ostream* os) { *os << c.name; }

// The fixture already brings in the GoogleTest base class, so the parameter comes through
// WithParamInterface; TestWithParam would add that base a second time.
class SweptShots : public physics_testing::PhysicsFixture, public ::testing::WithParamInterface<Shot> {
protected:
    // Along the flight the shapes reach 0.1, 0.1, 0.15 and 0.05 from their centre. The gate spans
    // z = 9.975 to 10.025, so even the longest ends at 9.85 on the stop before it and starts at
    // 10.05 on the stop after it. The last capsule argument is the axis, 2 for z and 0 for x.
    engine::Collider& projectile() {
        const Vector3 start{0, 0, 0.2f};
        switch (GetParam().shape) {
            case ShotShape::Sphere: return sphere("p", start, 0.1f);
            case ShotShape::Box: return box("p", start, {0.2f, 0.2f, 0.2f});
            case ShotShape::CapsuleAlong: return capsule("p", start, 0.05f, 0.3f, 2);
            case ShotShape::CapsuleAcross: return capsule("p", start, 0.05f, 0.3f, 0);
        }
        // Reached only for a value outside the enum; it keeps the function from ending without a
        // reference to return.
        throw std::logic_error("unknown shape");
    }
};

const Shot kShots[] = {{"Sphere", ShotShape::Sphere},
                       {"Box", ShotShape::Box},
                       {"CapsuleAlongTheFlight", ShotShape::CapsuleAlong},
                       {"CapsuleAcrossTheFlight", ShotShape::CapsuleAcross}};

TEST_P(SweptShots, AFastMoverDoesNotJumpAThinGate) {
    auto& gate = box("gate", {0, 0, 10}, {2, 2, 0.05f});
    gate.getComponent<physics_testing::ContactListener>()->recordStays = false;
    auto& shot = projectile();
    shot.gameObject().addComponent<Mover>(Vector3{0, 0, kProjectileSpeed});
    // 19 steps of 0.5 from 0.2 end at 9.7, the last stop before the gate. The next step crosses to
    // 10.2 and enters, and the one after runs from 10.2 to 10.7, clear of the gate, and exits.
    tick(19);
    ASSERT_TRUE(journal.empty());
    ASSERT_NEAR(shot.transform().position().z, 9.7f, 1e-3f);
    EXPECT_EQ(tickJournal(), (Journal{"gate.enter(p)", "p.enter(gate)"}));
    EXPECT_EQ(tickJournal(), (Journal{"gate.exit(p)", "p.exit(gate)"}));
    tick(5);
    EXPECT_TRUE(tickJournal().empty());
}

INSTANTIATE_TEST_SUITE_P(Physics, SweptShots, ::testing::ValuesIn(kShots),
                         [](const auto& info) { return std::string(info.param.name); });

class SweptContacts : public physics_testing::PhysicsFixture {};

TEST_F(SweptContacts, OnlyAPathThatCrossesTheTargetMeetsIt) {
    // Both diagonals' boxes hold the target; only the second diagonal runs through it.
    sphere("t", {1.6f, 0, 0.4f}, 0.3f);
    // The radii add up to 0.5. The first diagonal passes t at about 0.85, the second goes through
    // its centre, and the second's starting point is still about 0.57 away from t.
    auto& p = sphere("p", {0, 0, 0}, 0.2f);
    tick();
    p.transform().setPosition({2, 0, 2});
    EXPECT_TRUE(tickJournal().empty());
    // Going straight from {2, 0, 2} to {2, 0, 0} would pass t at 0.4 and count as a contact. A
    // step spent inactive drops that path.
    p.gameObject().setActive(false);
    tick();
    p.transform().setPosition({2, 0, 0});
    p.gameObject().setActive(true);
    EXPECT_TRUE(tickJournal().empty());
    p.transform().setPosition({0, 0, 2});
    EXPECT_EQ(tickJournal(), (Journal{"t.enter(p)", "p.enter(t)"}));
    EXPECT_EQ(tickJournal(), (Journal{"t.exit(p)", "p.exit(t)"}));
}

TEST_F(SweptContacts, MotionCountsRelativeToEachOther) {
    auto& a = sphere("a", {0, 0, 0}, 0.1f);
    auto& b = sphere("b", {1, 0, 0}, 0.1f);
    a.gameObject().addComponent<Mover>(Vector3{0, 0, 100});
    auto& moverB = b.gameObject().addComponent<Mover>(Vector3{0, 0, 100});
    // Both move 2 units a step, so their relative motion is zero however fast they go.
    tick(3);
    EXPECT_TRUE(journal.empty()) << "side by side at the same speed";
    moverB.velocity = {-100, 0, 100};  // 2 units across in one step, through a
    // Seen from a, b goes from x = 1 to x = -1 in this step. Both stops are 1 apart with radii
    // adding up to 0.2, so only the relative path shows the meeting.
    EXPECT_EQ(tickJournal(), (Journal{"a.enter(b)", "b.enter(a)"}));
    EXPECT_EQ(tickJournal(), (Journal{"a.exit(b)", "b.exit(a)"}));
}

TEST_F(SweptContacts, AContactFoundOnTheWayEndsWhenTheMoverStopsBeyond) {
    box("gate", {0, 0, 10}, {2, 2, 0.05f});
    auto& p = sphere("p", {0, 0, 9.7f}, 0.1f);
    tick();
    p.transform().setPosition({0, 0, 10.2f});
    EXPECT_EQ(tickJournal(), (Journal{"gate.enter(p)", "p.enter(gate)"}));
    // p has not moved since, so this step has no path to test and its resting place is 0.075 clear
    // of the gate.
    EXPECT_EQ(tickJournal(), (Journal{"gate.exit(p)", "p.exit(gate)"}));
    journal.clear();
    tick(3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SweptContacts, AColliderThatJustJoinedHasNoPathYet) {
    box("gate", {0, 0, 10}, {2, 2, 0.05f});
    auto& p = sphere("p", {0, 0, 5}, 0.1f);
    tick();
    // Back from the pool on the far side: no path from where it was put away.
    p.gameObject().setActive(false);
    tick();
    // A path from the old place at z = 5 to here would run through the gate at 10 and report an
    // enter.
    p.transform().setPosition({0, 0, 15});
    p.gameObject().setActive(true);
    EXPECT_TRUE(tickJournal().empty());
}

TEST_F(SweptContacts, LeavingSlowlyExitsInTheFirstStepApart) {
    sphere("t", {0, 0, 0}, 0.5f);
    auto& p = sphere("p", {0, 0, 0.8f}, 0.5f);
    // The radii add up to 1. This step's path begins in contact at 0.95, but the contact ends all
    // the same because the stop at 1.1 is apart.
    p.gameObject().addComponent<Mover>(Vector3{0, 0, 7.5f});  // 0.15 a step
    EXPECT_EQ(tickJournal(), (Journal{"t.enter(p)", "p.enter(t)"}));  // at 0.95
    EXPECT_EQ(tickJournal(), (Journal{"t.exit(p)", "p.exit(t)"}));  // at 1.1, although it left on the way
}

}  // namespace
