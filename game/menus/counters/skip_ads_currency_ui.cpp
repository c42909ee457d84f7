#include "game/menus/counters/skip_ads_currency_ui.h"

#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/progression/wallets/skip_ads_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<SkipAdsCurrencyUI> componentType("SkipAdsCurrencyUI");

using ChangeHandler = engine::Delegate<void(int)>;

}  // namespace

// Counts up from 0 at each scene load.
void SkipAdsCurrencyUI::start() {
    CurrencySignals::SkipAdsCountChange.add(ChangeHandler::bind<&SkipAdsCurrencyUI::OnChange>(*this));
    CurrencySignals::ShowSkipAdsClaimEffect.add(EffectHandler());
    SetCurrencyText(SkipAdsManager::CurrentSkipAdsCount(), false);
}

void SkipAdsCurrencyUI::onDestroy() {
    CurrencyUI::onDestroy();
    CurrencySignals::SkipAdsCountChange.remove(ChangeHandler::bind<&SkipAdsCurrencyUI::OnChange>(*this));
    CurrencySignals::ShowSkipAdsClaimEffect.remove(EffectHandler());
}

}  // namespace hexring
