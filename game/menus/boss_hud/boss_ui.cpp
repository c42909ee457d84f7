/*
 * Shows the boss fight's HUD and passes health figures on to its two bars. StateChange fills in
 * the boss name and then switches the object on, and switches it off for any other state. Fights
 * reach the component through the GetBossUI signal, which stays bound while the object is hidden.
 */
#include "game/menus/boss_hud/boss_ui.h"

#include <exception>
#include <string>

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/run/bosses/boss_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<BossUI> componentType("BossUI");

using StateHandler = engine::Delegate<void(StateEnum, StateEnum)>;
using Provider = engine::Delegate<BossUI*()>;

void adjust(const engine::Ref<HealthBar>& bar, float health, float maxHealth) {
    // An unassigned bar is skipped, so a HUD with just one of the two still works.
    if (HealthBar* shown = bar.get()) shown->AdjustBar(BossUI::Fraction(health, maxHealth));
}

std::string currentBossName() {
    const BossManager* bosses = BossManager::Instance.get();
    if (!bosses) return {};
    // An exception let through here would leave StateChange before it activates the HUD; the fight
    // then goes on with a blank name instead.
    try {
        return bosses->CurrentBossName();
    } catch (const std::exception& failure) {
        engine::Log::error(std::string("The boss HUD shows no boss name: ") + failure.what());
        return {};
    }
}

}  // namespace

void BossUI::awake() {
    GameSignals::stateChange.add(StateHandler::bind<&BossUI::StateChange>(*this));
    BossSignals::GetBossUI.add(Provider::bind<&BossUI::GetBossUI>(*this));
    gameObject().setActive(false);
}

void BossUI::onDestroy() {
    GameSignals::stateChange.remove(StateHandler::bind<&BossUI::StateChange>(*this));
    BossSignals::GetBossUI.remove(Provider::bind<&BossUI::GetBossUI>(*this));
}

// 30 of 120 gives 0.25.
float BossUI::Fraction(float health, float maxHealth) { return maxHealth > 0.0f ? health / maxHealth : 0.0f; }

void BossUI::SetBossHealthBar(float health, float maxHealth) { adjust(bossHealth, health, maxHealth); }

void BossUI::SetPlayerHealthBar(float health, float maxHealth) { adjust(playerHealth, health, maxHealth); }

void BossUI::Init() {
    if (engine::Text* name = txtBossName.get()) name->setText(currentBossName());
}

void BossUI::StateChange(StateEnum, StateEnum newState) {
    const bool fighting = newState == StateEnum::BossState;
    // The name is set before the object is shown, so the previous fight's name does not appear.
    if (fighting) Init();
    gameObject().setActive(fighting);
}

}  // namespace hexring
