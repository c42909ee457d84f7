/*
 * Builds the boss HUD for tests and gives them short ways to drive it and read it. SetUp makes the
 * player and the HUD and runs one frame; after that a test raises state changes, steps time and
 * looks up parts by their path under hud. The lookups search the HUD afresh at each call, so they
 * need it alive. fighter and hud are plain pointers that own nothing and must not be used once a
 * test has destroyed what they point to.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/signals/signal_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/state_enum.h"
#include "game/menus/boss_hud/boss_fight_hit_effect_ui.h"
#include "game/menus/boss_hud/boss_ui.h"
#include "game/menus/boss_hud/health_bar.h"
#include "game/run/bosses/player_controller_boss.h"
#include "support/child_named.h"
#include "support/engine_fixture.h"

namespace boss_hud_testing {

// The shipped boss HUD on its own, with the fight's player (10 health) made first so that it
// hears the boss state before the HUD does, as in the game scene. States change through the hub.
class BossHudTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The signals are static and outlive a test. They are cleared before the player and the
        // HUD exist, since a later reset would drop the listeners those two add.
        engine::SignalRegistry::resetAll();
        useDataFolder();
        auto& player = engine::ObjectDocument::instantiate(engine::Json::parse(
            R"({"name": "Player", "components": [{"type": "PlayerControllerBoss", "fields": {"maxHealth": 10}}]})"));
        fighter = player.getComponent<hexring::PlayerControllerBoss>();
        const auto* hudTemplate = e().resources().load<engine::Template>("UI/BossHud");
        ASSERT_NE(hudTemplate, nullptr);
        hud = &engine::ObjectDocument::instantiate(hudTemplate->document());
        step();
    }

    // Takes the new state first and the old one second, the reverse of what stateChange is raised
    // with: changeState(BossState, FinishState) raises FinishState, then BossState.
    static void changeState(hexring::StateEnum to, hexring::StateEnum from = hexring::StateEnum::EmptyState) {
        hexring::GameSignals::stateChange.raise(from, to);
    }
    void fight() { changeState(hexring::StateEnum::BossState, hexring::StateEnum::FinishState); }
    // Turns seconds into frames at 60 a second. The 0.5 rounds to the nearest frame, so a product
    // that lands just under a whole number does not lose one.
    void seconds(double s) { step(static_cast<int>(s * 60.0 + 0.5)); }

    engine::GameObject& part(const std::string& path) { return testing_support::descendant(*hud, path); }
    hexring::BossUI& ui() { return *part("Bars").getComponent<hexring::BossUI>(); }
    // which is "Boss" or "Player", the two children of Bars that hold a bar.
    hexring::HealthBar& bar(const std::string& which) { return *part("Bars/" + which + "/Bar").getComponent<hexring::HealthBar>(); }
    float healthFill(const std::string& which) { return bar(which).healthBar->fillAmount(); }
    float damageFill(const std::string& which) { return bar(which).damageFill->fillAmount(); }
    std::string percent(const std::string& which) { return bar(which).txtHealthPercent->text(); }

    // The overlay hangs from the HUD's root beside Bars, so hiding the bars does not hide it.
    engine::GameObject& overlayObject() { return part("DamageEffect"); }
    hexring::BossFightHitEffectUI& effect() { return *overlayObject().getComponent<hexring::BossFightHitEffectUI>(); }
    float overlayAlpha() { return effect().damageEffect->alpha(); }

    // Looks through the whole log for entries at Error or above, whoever wrote them.
    static bool loggedError() {
        for (const auto& entry : engine::Log::entries()) {
            if (entry.level >= engine::LogLevel::Error) return true;
        }
        return false;
    }

    hexring::PlayerControllerBoss* fighter = nullptr;
    engine::GameObject* hud = nullptr;
};

}  // namespace boss_hud_testing
