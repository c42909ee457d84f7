/*
 * Shows the panel that belongs to the selected tab and keeps tabs and panels in step both ways. A
 * category signal activates the matching panel and deactivates the others; a panel opened by hand
 * is turned into a tab selection, whose signal comes back here. In between, lateUpdate watches the
 * chosen panel and reports when something else closed it, on which BottomNavBar selects its
 * default tab.
 */
#include "game/menus/navbar/nav_bar_listener_manager.h"

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/nav_bar_signals.h"
#include "game/menus/navbar/bottom_nav_bar.h"

namespace hexring {
namespace {

const engine::ComponentType<NavBarListenerManager> componentType("NavBarListenerManager");

using CategoryHandler = engine::Delegate<void(const std::string&)>;
using PanelHandler = engine::Delegate<void(engine::GameObject*)>;

}  // namespace

void NavBarListenerManager::awake() {
    _lastSelected.clear();
    NavBarSignals::OnNavBarCategorySelected.add(
        CategoryHandler::bind<&NavBarListenerManager::OnNavBarCategorySelected>(*this));
    NavBarSignals::OnNavBarPanelManuallyOpened.add(
        PanelHandler::bind<&NavBarListenerManager::OnNavBarPanelManuallyOpened>(*this));
}

void NavBarListenerManager::onDestroy() {
    NavBarSignals::OnNavBarCategorySelected.remove(
        CategoryHandler::bind<&NavBarListenerManager::OnNavBarCategorySelected>(*this));
    NavBarSignals::OnNavBarPanelManuallyOpened.remove(
        PanelHandler::bind<&NavBarListenerManager::OnNavBarPanelManuallyOpened>(*this));
}

void NavBarListenerManager::OnNavBarCategorySelected(const std::string& category) {
    _lastSelected = category;
    for (const PanelMap& entry : panels) {
        if (!entry.panelRoot) {
            engine::Log::error("NavBarListenerManager: category '" + entry.category + "' has no panel");
            continue;
        }
        const bool match = entry.category == category;
        if (match) {
            _lastSelectedPanel = entry.panelRoot;
            // Starts the watch in lateUpdate. It is set along with the panel, so the watch looks
            // at the newly chosen panel, not at the one this loop closes.
            _checkForManualClosed = true;
        }
        // A panel already in the wanted state is left alone, so selecting the same tab twice
        // doesn't switch its panel again.
        if (entry.panelRoot->activeSelf() != match) entry.panelRoot->setActive(match);
    }
}

void NavBarListenerManager::OnNavBarPanelManuallyOpened(engine::GameObject* panel) {
    if (!panel) return;
    for (const PanelMap& entry : panels) {
        if (entry.panelRoot.get() != panel) continue;
        // The bar is looked up on this same object. The panel isn't activated here: SetSelected
        // announces the category, and OnNavBarCategorySelected does the rest. A panel outside the
        // list changes nothing.
        if (auto* bar = getComponent<BottomNavBar>()) bar->SetSelected(entry.category);
        else engine::Log::error("NavBarListenerManager: no tab bar beside it");
    }
}

void NavBarListenerManager::lateUpdate() {
    if (!_checkForManualClosed) return;
    // A panel destroyed from elsewhere is closed as well.
    if (_lastSelectedPanel && _lastSelectedPanel->activeSelf()) return;
    NavBarSignals::OnNavBarPanelManuallyClosed.raise(_lastSelected);
    // Ends the watch, so one closing isn't reported again on every following frame.
    _checkForManualClosed = false;
}

}  // namespace hexring
