/*
 * Runs a row of three stat gates under a GateController, first with every gate open and then with
 * a ClosedGate over the middle one. Passing a gate settles the whole row: it reports one gain, and
 * the others stop taking shots and passes. The lock is a second target with its own health, and
 * its gate stays shut until that health is spent or the lock is hidden. Tests build the row from
 * JSON, step so that the objects start, and then call InteractEnter or shoot directly; one test
 * throws real bullets instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/clip_animation.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "engine/ui/slider.h"
#include "game/run/combat/item_factory.h"
#include "game/run/course/gates/closed_gate.h"
#include "game/run/course/gates/gate_controller.h"
#include "game/run/course/gates/interactable_gate_stat.h"
#include "gate_fixture.h"

namespace {

using hexring::ClosedGate;
using hexring::GateType;
using hexring::InteractableGateStat;
using testing_support::child;

// Three gates at the author's places, the middle one behind a lock when asked.
std::string row(bool middleLocked = false) {
    // The middle gate gets no x argument and so takes the helper's default, while its neighbours
    // stand 2.3 to either side. Only the middle one can be locked, so lockOf is meant for it
    // alone.
    return R"({"name": "Row", "components": [{"type": "GateController"}], "children": [)" +
           gate_testing::statGateNode("Left", 12.0f, GateType::FireRate, false, -2.3f) + ", " +
           gate_testing::statGateNode("Middle", 12.0f, GateType::Power, middleLocked) + ", " +
           gate_testing::statGateNode("Right", 12.0f, GateType::FireRange, false, 2.3f) + "]}";
}

class GateRows : public gate_testing::GateFixture {
protected:
    InteractableGateStat& gate(engine::GameObject& rowObject, const char* name) {
        return gateOf<InteractableGateStat>(child(rowObject, name));
    }
    // Dereferences the child's component unchecked, so call it only on a gate that was built with
    // a lock.
    static ClosedGate& lockOf(InteractableGateStat& g) { return *child(g.gameObject(), "Lock").getComponent<ClosedGate>(); }
    static engine::ClipAnimation& clip(ClosedGate& lock, int i) {
        return *child(lock.gameObject(), "Clip" + std::to_string(i)).getComponent<engine::ClipAnimation>();
    }
};

TEST_F(GateRows, PassingOneGateClosesTheRestOfItsRow) {
    engine::GameObject& r = build(row());
    step();
    auto& controller = *r.getComponent<hexring::GateController>();
    ASSERT_EQ(controller.Gates().size(), 3u);
    InteractableGateStat& left = gate(r, "Left");
    InteractableGateStat& middle = gate(r, "Middle");
    InteractableGateStat& right = gate(r, "Right");

    middle.InteractEnter();
    EXPECT_TRUE(controller.Interacted());
    EXPECT_EQ(gains, (std::vector<Gain>{{GateType::Power, 2.0f}}));
    // Left and Right must refuse both shots and passes. The gate must also stay active after the
    // refused InteractEnter, and the gain count after the loop shows that neither call added a
    // reward.
    for (InteractableGateStat* other : {&left, &right}) {
        SCOPED_TRACE(other->gameObject().name());
        EXPECT_FALSE(other->Interactable());
        EXPECT_FALSE(shoot(*other, 5.0f)) << "shots pass through";
        EXPECT_FLOAT_EQ(other->value, 12.0f);
        other->InteractEnter();
        EXPECT_TRUE(other->gameObject().activeSelf());
    }
    EXPECT_EQ(gains.size(), 1u) << "the others give nothing";
    EXPECT_EQ(effects("Upgrade"), 1u);
}

TEST_F(GateRows, ALockOpensAfterOneShotPerClipWhateverThePower) {
    engine::GameObject& r = build(row(true));
    step();
    InteractableGateStat& middle = gate(r, "Middle");
    ClosedGate& lock = lockOf(middle);
    EXPECT_EQ(lock.health, 4);
    EXPECT_EQ(lock.Gate(), &middle);
    EXPECT_FALSE(middle.Interactable());
    EXPECT_FALSE(shoot(middle, 5.0f));
    middle.InteractEnter();
    EXPECT_TRUE(gains.empty()) << "a locked gate cannot be passed";

    // Powers from 0.1 to 50 each cost one health of four, so the bar reads 0.75, 0.5, 0.25 and 0
    // after the successive hits.
    const float powers[] = {1.0f, 50.0f, 0.1f, 7.0f};
    for (int hit = 0; hit < 4; ++hit) {
        SCOPED_TRACE(hit);
        EXPECT_TRUE(lock.Interactable());
        EXPECT_TRUE(shoot(lock, powers[hit]));
        EXPECT_FLOAT_EQ(child(lock.gameObject(), "Bar").getComponent<engine::Slider>()->value(), (3.0f - hit) / 4.0f);
        // Hit n starts clip n and leaves the earlier ones running: after the second shot clips 0
        // and 1 play, 2 and 3 do not.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(clip(lock, i).isPlaying(), i <= hit) << "clip " << i;
        step(6);  // a tenth of a second between shots
        // Clip 0 has run 0.1 seconds after the first pass and 0.4 after the fourth. A later shot
        // that restarted it would pull the time back to 0.1.
        EXPECT_NEAR(clip(lock, 0).time(), 0.1 * (hit + 1), 1e-6) << "each clip plays once";
    }
    // With its health gone the lock refuses shots and drops its bar and collider, so the next shot
    // reaches the gate: 12 + 5 = 17.
    EXPECT_FALSE(lock.Interactable());
    EXPECT_FALSE(child(lock.gameObject(), "Bar").activeSelf());
    EXPECT_FALSE(lock.getComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(middle.Interactable());
    EXPECT_TRUE(shoot(middle, 5.0f));
    EXPECT_FLOAT_EQ(middle.value, 17.0f);
}

TEST_F(GateRows, ShotsWearTheLockInFrontBeforeTheyRaiseTheGate) {
    engine::GameObject& r = build(row(true));
    step();
    InteractableGateStat& middle = gate(r, "Middle");
    ClosedGate& lock = lockOf(middle);
    const auto order = derived({testing_support::cards::Fire0});
    // The first four bullets take the lock from 4 down to 0, and even the fourth leaves the gate
    // at 12. The fifth finds no lock and raises the gate; max keeps the expected health at 0 for
    // that round.
    for (int shot = 0; shot < 5; ++shot) {
        SCOPED_TRACE(shot);
        hexring::ItemFactory::ThrowBullet({0, 0.3f, 0}, engine::Quaternion::identity(), stats(30, 1), *order, 1.0f);
        step(60);
        EXPECT_EQ(lock.CurrentHealth(), std::max(3 - shot, 0));
        if (shot < 4) {
            EXPECT_FLOAT_EQ(middle.value, 12.0f) << "the lock takes it";
        }
    }
    EXPECT_GT(middle.value, 12.0f);
    EXPECT_FLOAT_EQ(gate(r, "Left").value, 12.0f);
    EXPECT_FLOAT_EQ(gate(r, "Right").value, 12.0f);
}

// A lock the level's override takes away before the start, standing or already broken.
TEST_F(GateRows, ALockTakenAwayLeavesItsGateOpen) {
    struct Case {
        const char* name;
        int shotsBefore;
        bool hidden;
        bool live;
    };
    // Only a lock that is standing and kept holds the gate shut. Breaking it, hiding it or both
    // leaves the gate live, and both happen here before the first step, so the start must respect
    // a lock that is already gone.
    for (const Case& c : {Case{"standing, kept", 0, false, false}, Case{"standing, hidden", 0, true, true},
                          Case{"broken, kept", 4, false, true}, Case{"broken, hidden", 4, true, true}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject& r = build(row(true));
        InteractableGateStat& middle = gate(r, "Middle");
        for (int i = 0; i < c.shotsBefore; ++i) shoot(lockOf(middle), 1.0f);
        if (c.hidden) middle.AdjustRemoteObject({3, 12.0f, GateType::Power, false});
        step();
        EXPECT_EQ(middle.Interactable(), c.live);
        middle.InteractEnter();
        EXPECT_EQ(gains.size(), c.live ? 1u : 0u);
        // The list of gains is shared by the whole test, so it is emptied before the next case
        // counts its own.
        gains.clear();
        e().destroy(r);
        step();
    }
}

TEST_F(GateRows, ALockTakenAwayAfterItsRowWasPassedKeepsItsGateClosed) {
    engine::GameObject& r = build(row(true));
    step();
    InteractableGateStat& middle = gate(r, "Middle");
    // The middle gate is shut for two reasons here, its lock and the passed row. Removing the lock
    // lifts only the first, so the single gain counted at the end is the one from Left.
    gate(r, "Left").InteractEnter();
    child(middle.gameObject(), "Lock").setActive(false);
    EXPECT_FALSE(middle.Interactable());
    middle.InteractEnter();
    EXPECT_EQ(gains.size(), 1u);
}

}  // namespace
