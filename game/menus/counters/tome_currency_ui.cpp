/*
 * Names the component type and answers the request for a starting amount with
 * TomeCurrencyManager's count at that moment.
 */
#include "game/menus/counters/tome_currency_ui.h"

#include "engine/scene/component_types.h"
#include "game/progression/wallets/tome_currency_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<TomeCurrencyUI> componentType("TomeCurrencyUI");

}  // namespace

int TomeCurrencyUI::InitialAmount() { return TomeCurrencyManager::CurrentTome(); }

}  // namespace hexring
