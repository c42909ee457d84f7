/*
 * Loads the real run HUD template from the data folder and checks it as a whole, where the other
 * HUD tests use small documents of their own. One test places it, looks for logged errors and
 * unset references, then sends it through the game states to see when its canvas draws. The other
 * reads the game scene's document, without building the scene, and counts how often it places the
 * HUD.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/auto_save_s.h"
#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/scene/game_object.h"
#include "engine/signals/signal_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/menus/hud/capacity_visualizer_ui.h"
#include "game/menus/hud/logged.h"
#include "game/menus/hud/runner_ui.h"
#include "game/menus/hud/spell_damage_visualizer_ui.h"
#include "support/engine_fixture.h"

namespace {

using hexring::StateEnum;

class ShippedRunHud : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SignalRegistry::resetAll();
        // The templates and configuration come from the data folder, so this must precede place().
        useDataFolder();
        kelvaro::AutoSaveS::CreateRuntimeDirectory();
    }
    engine::GameObject& place() {
        const auto* hud = e().resources().load<engine::Template>("UI/RunHud");
        EXPECT_NE(hud, nullptr);
        return engine::ObjectDocument::instantiate(hud->document());
    }
};

// The HUD as shipped: every reference resolves, a card per ring position, a pip per card slot;
// it draws above the menu only in the run and never takes the steering drag.
TEST_F(ShippedRunHud, PlacesItsPartsAndDrawsOnlyInTheRun) {
    engine::GameObject& hud = place();
    // Setting a wand level makes the HUD fill its icons and captions, so a missing icon or
    // reference would be in the log before it is read.
    hexring::PlayerSignals::StartSetHand.raise(0);
    step();
    EXPECT_FALSE(hud_testing::loggedAnError());

    EXPECT_EQ(hud.getComponentsInChildren<hexring::SpellDamageVisualizerUI>().size(), 4u);
    const auto& pips = hud.getComponent<hexring::CapacityVisualizerUI>()->slots;
    // A pip for every card slot of the four orders at their largest; a shorter list could not show
    // a full loadout.
    EXPECT_EQ(static_cast<int>(pips.size()), 4 * hexring::ConstValues::MaxSpellOrderCapacity);
    for (const auto& p : pips) EXPECT_TRUE(p);
    const auto* bar = hud.getComponent<hexring::RunnerUI>();
    // Each reference is reduced to whether it is set, so one loop can check fields of different
    // types.
    for (bool set : {bool(bar->spellScrollBar), bool(bar->currentGlovesIcon), bool(bar->nextGlovesIcon),
                     bool(bar->txtLevelNext), bool(bar->txtLevelCurrent)}) {
        EXPECT_TRUE(set);
    }
    // A single graphic that accepts raycasts would catch the drag meant for steering, so the whole
    // tree is checked and the failing object named.
    for (const engine::Graphic* g : hud.getComponentsInChildren<engine::Graphic>(true)) {
        EXPECT_FALSE(g->raycastTarget()) << g->gameObject().name();
    }

    auto& canvas = *hud.getComponent<engine::Canvas>();
    EXPECT_EQ(canvas.sortingOrder(), 25);
    EXPECT_FALSE(canvas.enabled()) << "not over the menu";
    struct Case {
        StateEnum state;
        bool drawn;
    };
    // EmptyState comes again at the end, to show that the canvas also turns off after having been
    // drawn.
    for (const Case c : {Case{StateEnum::EmptyState, false}, Case{StateEnum::RunState, true}, Case{StateEnum::FinishState, true},
                         Case{StateEnum::EmptyState, false}}) {
        hexring::GameSignals::stateChange.raise(StateEnum::None, c.state);
        EXPECT_EQ(canvas.enabled(), c.drawn) << static_cast<int>(c.state);
    }
    // The boss fight switches off the whole object and not just its canvas, so this check comes
    // last.
    hexring::GameSignals::stateChange.raise(StateEnum::FinishState, StateEnum::BossState);
    EXPECT_FALSE(hud.activeSelf());
}

TEST_F(ShippedRunHud, TheGameScenePlacesIt) {
    const auto* scene = e().resources().load<engine::Template>("Scenes/Game");
    ASSERT_NE(scene, nullptr);
    int placed = 0;
    for (const auto& root : scene->document()["roots"]) {
        // Each comparison adds 0 or 1. The defaults let roots without children and children
        // without a template count as 0; only direct children of a root are looked at.
        for (const auto& c : root.value("children", engine::Json::array())) placed += c.value("template", "") == "UI/RunHud";
    }
    EXPECT_EQ(placed, 1);
}

}  // namespace
