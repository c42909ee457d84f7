/*
 * Ties the class to its component name and reads the starting count afresh from SkipAdsManager on
 * each call.
 */
#include "game/menus/counters/skip_ads_currency_ui.h"

#include "engine/scene/component_types.h"
#include "game/progression/wallets/skip_ads_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<SkipAdsCurrencyUI> componentType("SkipAdsCurrencyUI");

}  // namespace

int SkipAdsCurrencyUI::InitialAmount() { return SkipAdsManager::CurrentSkipAdsCount(); }

}  // namespace hexring
