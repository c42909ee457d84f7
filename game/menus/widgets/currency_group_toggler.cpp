/*
 * Shows or hides its own object to suit the selected tab's category. It listens from awake to
 * onDestroy, not from enable to disable. The handler deactivates the very object it sits on, and
 * must still hear the next selection to bring it back.
 */
#include "game/menus/widgets/currency_group_toggler.h"

#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/nav_bar_signals.h"

namespace hexring {
namespace {

const engine::ComponentType<CurrencyGroupToggler> componentType("CurrencyGroupToggler");

using CategoryHandler = engine::Delegate<void(const std::string&)>;

}  // namespace

void CurrencyGroupToggler::awake() {
    NavBarSignals::OnNavBarCategorySelected.add(CategoryHandler::bind<&CurrencyGroupToggler::OnNavBarCategorySelected>(*this));
}

void CurrencyGroupToggler::onDestroy() {
    NavBarSignals::OnNavBarCategorySelected.remove(
        CategoryHandler::bind<&CurrencyGroupToggler::OnNavBarCategorySelected>(*this));
}

void CurrencyGroupToggler::OnNavBarCategorySelected(const std::string& category) {
    gameObject().setActive(category != HiddenOnCategory);
}

}  // namespace hexring
