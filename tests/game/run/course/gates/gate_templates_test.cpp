/*
 * Instantiates the gate templates from Levels/Prefabs and checks that their references, labels,
 * layers and colliders are in place and that they work together. Each test places a template
 * through place(), steps so that its components start, and then reads the components. A boss
 * manager and a player stand in the scene beforehand. Every test also carries a hidden check:
 * TearDown fails it if anything was logged as an error or exception after SetUp, so a template
 * that merely complains while loading does not pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/clip_animation.h"
#include "engine/data/json_value.h"
#include "engine/data/object_document.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/run/course/gates/closed_gate.h"
#include "game/run/course/gates/gate_controller.h"
#include "game/run/course/gates/interactable_frenzy_mode_gate.h"
#include "game/run/course/gates/interactable_gate_spell.h"
#include "game/run/course/gates/interactable_gate_stat.h"
#include "game/run/course/gates/offer_gate_base.h"
#include "support/child_named.h"
#include "support/run_fixture.h"

namespace {

using hexring::InteractableGateSpell;
using hexring::InteractableGateStat;
using testing_support::child;

// Compared with the object's layer in onTargetLayer, which also asks for a trigger collider on the
// same object.
constexpr int TargetLayer = 6;

// The shipped gate templates, placed as a level places them, among the shipped managers.
class GateTemplates : public run_testing::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        build(R"({"name": "Bosses", "components": [{"type": "BossManager"}]})");
        build(R"({"name": "Player", "components": [{"type": "PlayerController"}]})");
        // Cleared after the manager and the player are built, so that TearDown judges what the
        // test itself causes and not their setup.
        engine::Log::clear();
    }
    void TearDown() override {
        // Both counts are read before the base class tears the run down, and the first logged text
        // is shown so that a failure names its cause.
        EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 0u) << firstError();
        EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception), 0u) << firstError();
        RunTest::TearDown();
    }
    static std::string firstError() {
        for (const auto& entry : engine::Log::entries()) {
            // Relies on the order of LogLevel: Error and whatever ranks above it match. An empty
            // string means that no entry did.
            if (entry.level >= engine::LogLevel::Error) return entry.text;
        }
        return "";
    }
    static engine::GameObject& place(const std::string& node) {
        return engine::ObjectDocument::instantiate(engine::Json::parse(node));
    }
    static bool onTargetLayer(engine::GameObject& object) {
        auto* collider = object.getComponent<engine::BoxCollider>();
        // The null test comes before the isTrigger read, so an object without a box collider gives
        // false instead of crashing.
        return object.layer() == TargetLayer && collider && collider->isTrigger;
    }
    static std::vector<std::string> shownChildren(engine::GameObject& parent) {
        std::vector<std::string> names;
        for (const auto& c : parent.children()) {
            // Looks at direct children and at their own active flag, in child order; the exact
            // lists compared below depend on that order.
            if (c->activeSelf()) names.push_back(c->name());
        }
        return names;
    }
};

TEST_F(GateTemplates, TheStatGateIsWiredAndDressedForTheFirstArena) {
    engine::GameObject& object = place(R"({"template": "Levels/Prefabs/StatGate"})");
    step();
    auto& gate = *object.getComponent<InteractableGateStat>();
    EXPECT_TRUE(onTargetLayer(object));
    // One unset reference fails the whole expression, which does not say which one it was.
    EXPECT_TRUE(gate.redGate && gate.greenGate && gate.txtValue && gate.txtReward && gate.txtCurrentLevel &&
                gate.txtNextLevel && gate.progressSlider && gate.maxedObject && gate.progressObjects);
    EXPECT_NE(gate.config.get(), nullptr);
    ASSERT_EQ(gate.txtNames.size(), 3u);
    // A missing label compares as "unset" and fails the check, where dereferencing it would end
    // the run.
    for (const auto& name : gate.txtNames) EXPECT_EQ(name ? name->text() : "unset", "Spell Power");
    // Several looks can sit under Skins and Headers, but exactly one of each may be showing once
    // the gate has started.
    EXPECT_EQ(shownChildren(child(object, "Skins")), (std::vector<std::string>{"Stone0"}));
    EXPECT_EQ(shownChildren(child(object, "Headers")), (std::vector<std::string>{"HeaderStone"}));
    EXPECT_EQ(gate.txtReward->text(), "+1");
    EXPECT_TRUE(gate.greenGate->activeSelf());
}

TEST_F(GateTemplates, TheSpellGateHoldsAnInventoryCardWithItsOrb) {
    engine::GameObject& object = place(R"({"template": "Levels/Prefabs/SpellGate"})");
    step();
    auto& gate = *object.getComponent<InteractableGateSpell>();
    EXPECT_TRUE(onTargetLayer(object));
    EXPECT_TRUE(gate.Initialised());
    EXPECT_FALSE(gate.Cards().empty());
    EXPECT_TRUE(gate.txtLevel && gate.txtCurrentLevel && gate.txtNextLevel && gate.txtAffectorsName && gate.progressSlider &&
                gate.maxedObject);
    EXPECT_EQ(gate.txtLevel->text(), "Lv.1");
    // Each card the gate holds has one orb under the anchor, so the two counts must agree.
    EXPECT_EQ(gate.orbRef->children().size(), gate.Cards().size());
}

TEST_F(GateTemplates, ALockPlacedOnAGateGuardsItUntilItsFourClipsHavePlayed) {
    // The lock is a child of the gate, and the override ties the two by name: closedGate refers to
    // the child called "Lock". Renaming one without the other would break the link that
    // lock.Gate() confirms.
    engine::GameObject& object = place(R"({"template": "Levels/Prefabs/SpellGate",
      "overrides": {"InteractableGateSpell": {"closedGate": "Lock"}},
      "children": [{"template": "Levels/Prefabs/ClosedGate", "name": "Lock", "position": {"x": 0, "y": 0, "z": -0.35}}]})");
    step();
    auto& gate = *object.getComponent<InteractableGateSpell>();
    engine::GameObject& lockObject = child(object, "Lock");
    auto& lock = *lockObject.getComponent<hexring::ClosedGate>();
    EXPECT_TRUE(onTargetLayer(lockObject));
    EXPECT_EQ(lock.Gate(), &gate);
    ASSERT_EQ(lock.unlockAnimations.size(), 4u);
    for (const auto& clip : lock.unlockAnimations) EXPECT_TRUE(clip);
    EXPECT_TRUE(lock.slider && lock.coll);
    EXPECT_FALSE(gate.Interactable());
    // Four hits use up the lock; the return values are dropped on purpose. Interactable() turns
    // true before another frame passes, so it is the fourth hit that opens the gate and not the
    // end of the clips.
    for (int i = 0; i < 4; ++i) (void)lock.InteractWithBullet({});
    EXPECT_TRUE(gate.Interactable());
    // Sixty frames are one second, by which time all four clips must have finished.
    step(60);
    for (const auto& clip : lock.unlockAnimations) EXPECT_FALSE(clip->isPlaying()) << "every piece came off";
}

TEST_F(GateTemplates, ARowOfThreeGatesClosesOnTheFirstPassed) {
    // Left keeps the template's own stat while Right overrides gateType and value. The "Spell
    // Rate" label on Right, against the template's "Spell Power", shows that the override reached
    // the texts.
    engine::GameObject& row = place(R"({"template": "Levels/Prefabs/GateRow", "children": [
      {"template": "Levels/Prefabs/StatGate", "name": "Left", "position": {"x": -2.3, "y": 0, "z": 0}},
      {"template": "Levels/Prefabs/SpellGate", "name": "Middle", "position": {"x": 0, "y": 0, "z": 0}},
      {"template": "Levels/Prefabs/StatGate", "name": "Right", "position": {"x": 2.3, "y": 0, "z": 0},
       "overrides": {"InteractableGateStat": {"gateType": 0, "value": -8}}}]})");
    step();
    auto& controller = *row.getComponent<hexring::GateController>();
    ASSERT_EQ(controller.Gates().size(), 3u);
    EXPECT_EQ(child(row, "Right").getComponent<InteractableGateStat>()->txtNames[0]->text(), "Spell Rate");
    child(row, "Left").getComponent<InteractableGateStat>()->InteractEnter();
    EXPECT_FALSE(child(row, "Middle").getComponent<InteractableGateSpell>()->Interactable());
    EXPECT_FALSE(child(row, "Right").getComponent<InteractableGateStat>()->Interactable());
}

TEST_F(GateTemplates, EachTrialStandsInTheLevelBeforeItsShippedOffer) {
    // Each shown level is one below the offer: 3, 5 and 6 give 2, 4 and 5.
    struct Case {
        const char* path;
        int shown;
    };
    // The shipped offers: double hand at 3, frenzy at 5, the first pet at 6.
    for (const Case& c : {Case{"Levels/Prefabs/DoubleHandGate", 2}, Case{"Levels/Prefabs/FrenzyModeGate", 4},
                          Case{"Levels/Prefabs/PetGate", 5}}) {
        SCOPED_TRACE(c.path);
        // Set before the gate is placed, because whether it stands depends on this level.
        e().preferences().setInt(hexring::PlayerPrefsKeys::VirtualLevelInt, c.shown);
        engine::GameObject& object = place(std::string(R"({"template": ")") + c.path + R"("})");
        step();
        EXPECT_TRUE(object.activeSelf());
        EXPECT_TRUE(onTargetLayer(object));
        EXPECT_NE(object.getComponent<hexring::OfferGateBase>(), nullptr);
        // Only the frenzy gate has a rate label; for the other two paths the lookup gives null and
        // the check is skipped.
        if (auto* frenzy = object.getComponent<hexring::InteractableFrenzyModeGate>()) {
            EXPECT_EQ(frenzy->txtFireRate ? frenzy->txtFireRate->text() : "unset", "Spell Rate: x1.5");
        }
        // Removes the gate and lets a frame pass, so the next case does not share the scene with
        // it.
        e().destroy(object);
        step();
    }
}

}  // namespace
