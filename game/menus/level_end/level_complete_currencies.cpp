/*
 * ForceInit notes the tome balance and ForceUpdate shows the growth since then beside the level's
 * coins, so ForceInit has to run at the start of each run or the difference covers more than that
 * run.
 */
#include "game/menus/level_end/level_complete_currencies.h"

#include <cstdint>
#include <string>

#include "engine/scene/component_types.h"
#include "game/progression/wallets/economy_manager.h"
#include "game/progression/wallets/saturating.h"
#include "game/progression/wallets/tome_currency_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<LevelCompleteCurrencies> componentType("LevelCompleteCurrencies");

// The label's parent is what gets switched, so whatever else it holds goes with the number. At 0
// the old text stays.
void showLine(const engine::Ref<engine::Text>& label, std::int64_t amount) {
    engine::Text* text = label.get();
    if (!text) return;
    engine::GameObject* line = text->gameObject().parent();
    if (line) line->setActive(amount > 0);
    if (amount > 0) text->setText(std::to_string(amount));
}

}  // namespace

void LevelCompleteCurrencies::ForceInit() { m_LastTome = TomeCurrencyManager::CurrentTome(); }

void LevelCompleteCurrencies::ForceUpdate() {
    showLine(m_TextEarnedTome, SaturatingSubtract<std::int64_t>(TomeCurrencyManager::CurrentTome(), m_LastTome));
    const EconomyManager* economy = EconomyManager::Instance();
    showLine(m_TextEarnedGold, economy ? economy->IncomeForLevel() : 0);
}

}  // namespace hexring
