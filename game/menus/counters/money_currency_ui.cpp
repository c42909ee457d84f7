#include "game/menus/counters/money_currency_ui.h"

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/progression/wallets/economy_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<MoneyCurrencyUI> componentType("MoneyCurrencyUI");

using ChangeHandler = engine::Delegate<void(std::int64_t)>;

// Without a wallet in the scene the saved balance is all there is to show.
std::int64_t ShownMoney() {
    if (const EconomyManager* economy = EconomyManager::Instance()) return economy->money;
    engine::Log::warning("No coin wallet in the scene: the coin counter shows the saved balance");
    return EconomyManager::GetSavedMoney();
}

}  // namespace

// Counts up from 0 at each scene load.
void MoneyCurrencyUI::start() {
    CurrencySignals::MoneyChange.add(ChangeHandler::bind<&MoneyCurrencyUI::OnChange>(*this));
    CurrencySignals::ShowMoneyEffect.add(EffectHandler());
    SetCurrencyText(ShownMoney(), false);
}

void MoneyCurrencyUI::onDestroy() {
    CurrencyUI::onDestroy();
    CurrencySignals::MoneyChange.remove(ChangeHandler::bind<&MoneyCurrencyUI::OnChange>(*this));
    CurrencySignals::ShowMoneyEffect.remove(EffectHandler());
}

}  // namespace hexring
