#include "game/menus/counters/money_currency_ui.h"

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "game/progression/wallets/economy_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<MoneyCurrencyUI> componentType("MoneyCurrencyUI");

}  // namespace

// Without a wallet in the scene the saved balance is all there is to show.
std::int64_t MoneyCurrencyUI::InitialAmount() {
    if (const EconomyManager* economy = EconomyManager::Instance()) return economy->money;
    engine::Log::warning("No coin wallet in the scene: the coin counter shows the saved balance");
    return EconomyManager::GetSavedMoney();
}

}  // namespace hexring
