#include "game/menus/counters/tome_currency_ui.h"

#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/progression/wallets/tome_currency_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<TomeCurrencyUI> componentType("TomeCurrencyUI");

using ChangeHandler = engine::Delegate<void(int)>;

}  // namespace

// Counts up from 0 at each scene load.
void TomeCurrencyUI::start() {
    CurrencySignals::TomeCountChange.add(ChangeHandler::bind<&TomeCurrencyUI::OnChange>(*this));
    CurrencySignals::ShowTomeEffect.add(EffectHandler());
    SetCurrencyText(TomeCurrencyManager::CurrentTome(), false);
}

void TomeCurrencyUI::onDestroy() {
    CurrencyUI::onDestroy();
    CurrencySignals::TomeCountChange.remove(ChangeHandler::bind<&TomeCurrencyUI::OnChange>(*this));
    CurrencySignals::ShowTomeEffect.remove(EffectHandler());
}

}  // namespace hexring
