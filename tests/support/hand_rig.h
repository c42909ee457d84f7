/*
 * Builds a two-handed player rig from a JSON document and gives tests short ways to reach its
 * parts. handDocument describes one hand, rigDocument sets two of them under one root, and
 * HandRigTest instantiates the result in a run scene while it records two player signals. A test
 * calls buildRig before it uses the accessors, since they all start from `rig`. The parts refer to
 * each other by path, so the names in both documents have to agree.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/data/json_value.h"
#include "engine/data/object_document.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "game/foundation/config/records/upgrade_formula_properties.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/stats/stat_upgrade_values.h"
#include "game/foundation/stats/upgrade_data_base.h"
#include "game/run/combat/hand_model.h"
#include "game/run/combat/spell_scroll_controller.h"
#include "support/child_named.h"
#include "support/run_fixture.h"

namespace run_testing {

// One hand under `parent` ("Main" or "Clone"): its animation and wand models Wand0.., hidden
// until shown, standing for the levels of `wands`, and, when `shooter`, the hand's shooter.
inline engine::Json handDocument(const std::string& parent, const std::vector<int>& wands, bool shooter) {
    // Paths start below the rig's root and leave out its name, as in "Main/Hand/Wand0". `parent`
    // therefore has to be the very name that rigDocument gives the object above this hand.
    const std::string path = parent + "/Hand";
    engine::Json entries = engine::Json::array();
    engine::Json children = engine::Json::array();
    // The place in `wands` names the model and the value is the index it stands for: {0, 3} gives
    // Wand0 with index 0 and Wand1 with index 3. The same name goes into the entry's path and the
    // child, which ties the two together.
    for (std::size_t i = 0; i < wands.size(); ++i) {
        const std::string name = "Wand" + std::to_string(i);
        entries.push_back({{"wand", path + "/" + name}, {"index", wands[i]}});
        children.push_back({{"name", name}, {"active", false}});
    }
    engine::Json components = engine::Json::array();
    // The side comes from the parent's name: "Clone" alone makes isClone true.
    if (shooter) components.push_back({{"type", "ShootController"}, {"fields", {{"isClone", parent == "Clone"}}}});
    components.push_back({{"type", "Animator"}, {"fields", {{"controller", "Animators/Hand"}}}});
    components.push_back({{"type", "AnimationController"}, {"fields", {{"anim", path + "#Animator"}}}});
    components.push_back(
        {{"type", "HandModel"}, {"fields", {{"_handAnimator", path + "#Animator"}, {"wandIndexData", entries}}}});
    return {{"name", "Hand"}, {"components", components}, {"children", children}};
}

// The player's rig: the main hand and the clone hand, each under its own parent, with the
// components that shape them on the root.
inline engine::Json rigDocument(const std::vector<int>& wands, bool shooters = false) {
    // "Main" and "Clone" each appear three times: in DoubleHandController's fields, as child names
    // and as the argument to handDocument. Rename them together. Both hands get the same wand list
    // and the same choice of shooter.
    return {{"name", "Rig"},
            {"components",
             {{{"type", "SpellScrollController"}, {"fields", {{"remoteConfig", "RemoteConfigs/WandProgressRemoteConfig"}}}},
              {{"type", "WandStatAdjuster"}, {"fields", {{"config", "RemoteConfigs/WandStatsRemoteConfig"}}}},
              {{"type", "DoubleHandController"}, {"fields", {{"cloneHandParent", "Clone"}, {"playerHandParent", "Main"}}}}}},
            {"children",
             {{{"name", "Main"}, {"children", {handDocument("Main", wands, shooters)}}},
              {{"name", "Clone"}, {"children", {handDocument("Clone", wands, shooters)}}}}}};
}

// A run scene's modifiers with the hand rig, and what the rig announces.
class HandRigTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        build(kModifiers);
        // The listeners are in place before a test can call buildRig, so levels announced while
        // the rig is being instantiated are recorded too.
        hexring::PlayerSignals::StartSetHand.add(
            engine::Delegate<void(int)>::callable(this, [this](int level) { startSetHand.push_back(level); }));
        hexring::PlayerSignals::UnlockNewHand.add(engine::Delegate<void(int)>::callable(
            this, [this](int level) { unlockNewHand.push_back(level); }));
    }

    // A second call builds another rig and points `rig` at it; the earlier one is not removed
    // here. The default gives each hand five models, Wand0 to Wand4, with indexes equal to their
    // numbers.
    engine::GameObject& buildRig(const std::vector<int>& wands = {0, 1, 2, 3, 4}, bool shooters = false) {
        rig = &engine::ObjectDocument::instantiate(rigDocument(wands, shooters));
        return *rig;
    }
    // Looks the hand up by name on each call, so it follows `rig` after a rebuild. Before buildRig
    // `rig` is null and this must not be called; the same goes for the accessors below.
    engine::GameObject& handObject(const std::string& parent = "Main") {
        return testing_support::child(testing_support::child(*rig, parent), "Hand");
    }
    hexring::HandModel& hand(const std::string& parent = "Main") { return *handObject(parent).getComponent<hexring::HandModel>(); }
    engine::Animator& animator(const std::string& parent = "Main") { return *handObject(parent).getComponent<engine::Animator>(); }
    hexring::SpellScrollController& scrolls() { return *rig->getComponent<hexring::SpellScrollController>(); }
    // The names of the wands of a hand that are shown.
    std::vector<std::string> shownWands(const std::string& parent = "Main") {
        // The names come in child order, which is the order of `wands`. Only each wand's
        // activeSelf is asked, not the state of the hand or its parent.
        std::vector<std::string> shown;
        for (const auto& wand : handObject(parent).children()) {
            if (wand->activeSelf()) shown.push_back(wand->name());
        }
        return shown;
    }

    // The wand-progress upgrade at its first level, worth `value`.
    static hexring::UpgradeDataBase& progressWorth(float value) {
        // The formula is stored under its key before the upgrade is loaded, and a later call with
        // another value updates the same entry.
        hexring::RemoteConfigContainer::AddValueOrUpdate(
            "upgrade_formula_wand_progress", hexring::UpgradeFormulaProperties{{{100, value}, {200, 0.0f}}, 0, 0});
        auto* upgrade = engine::Engine::current().resources().load<hexring::UpgradeDataBase>(
            hexring::StatUpgradeValues::WandProgressPath);
        // ASSERT_NE works only in functions that return void, so the failure is recorded with
        // EXPECT_NE in this one, which returns a reference.
        EXPECT_NE(upgrade, nullptr);
        return *upgrade;
    }

    // Null until buildRig; the fixture points to the rig and does not delete it.
    engine::GameObject* rig = nullptr;
    // Levels in the order they were announced. Nothing here empties the lists, so a test that
    // looks at one later step clears them first.
    std::vector<int> startSetHand;
    std::vector<int> unlockNewHand;
};

}  // namespace run_testing
