/*
 * Keeps the list of open popups and decides which one is visible. A popup joining or leaving leads
 * to Evaluate, which raises one of two signals and, if any popup is left, ranks them and enables
 * the first. The home tab signal takes another path: it waits a frame, then shows the top popup
 * again or hides them all, without raising those signals.
 */
#include "game/menus/popups/popup_manager.h"

#include <algorithm>

#include "core/ext_task.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/nav_bar_signals.h"

namespace hexring {
namespace {

const engine::ComponentType<PopupManager> componentType("PopupManager");

using HomeHandler = engine::Delegate<void(bool)>;

}  // namespace

void PopupManager::awake() {
    NavBarSignals::OnNavBarHomePanelActivated.add(HomeHandler::bind<&PopupManager::OnNavBarHomePanelActivated>(*this));
}

void PopupManager::onDestroy() {
    // Binds the same method and object as awake, so that the signal can match the handler it has
    // to drop.
    NavBarSignals::OnNavBarHomePanelActivated.remove(
        HomeHandler::bind<&PopupManager::OnNavBarHomePanelActivated>(*this));
}

void PopupManager::RegisterPopup(IPopup& popup) {
    InterfaceRef<IPopup> entry(popup);
    if (!entry) {
        engine::Log::error("PopupManager: a popup that is no scene component cannot join the stack");
        return;
    }
    const bool known = std::any_of(_allPopups.begin(), _allPopups.end(),
                                   [&](const InterfaceRef<IPopup>& p) { return p.get() == &popup; });
    // A repeat returns before Evaluate, so it raises no signal and reorders nothing.
    if (known) return;
    _allPopups.push_back(entry);
    Evaluate();
}

void PopupManager::UnregisterPopup(IPopup& popup) {
    auto it = std::find_if(_allPopups.begin(), _allPopups.end(),
                           [&](const InterfaceRef<IPopup>& p) { return p.get() == &popup; });
    if (it == _allPopups.end()) return;
    _allPopups.erase(it);
    Evaluate();
}

void PopupManager::OnNavBarHomePanelActivated(bool isActive) { kelvaro::ExtTask::NoWait(HomePanelChanged(isActive)); }

std::vector<IPopup*> PopupManager::LivePopups() {
    // Pruned before the raw pointers are taken: a popup destroyed without unregistering would put
    // a null in the result, which the callers dereference.
    std::erase_if(_allPopups, [](const InterfaceRef<IPopup>& p) { return !p; });
    std::vector<IPopup*> live;
    live.reserve(_allPopups.size());
    for (const auto& p : _allPopups) live.push_back(p.get());
    return live;
}

void PopupManager::Evaluate() {
    // LivePopups prunes first, so a list holding nothing but destroyed popups counts as cleared.
    if (LivePopups().empty()) {
        GameSignals::OnAllPopupsCleared.raise();
        return;
    }
    GameSignals::OnPopupsVisible.raise();
    ShowTopOnly();
}

void PopupManager::ShowTopOnly() {
    const std::vector<IPopup*> popups = LivePopups();
    if (popups.empty()) return;
    // Stable, so of equal orders the first registered wins.
    std::vector<IPopup*> ranked = popups;
    // With A, B and C registered at orders 41, 45 and 45, the ranking is B, C, A: B is enabled, A
    // and C are disabled.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const IPopup* a, const IPopup* b) { return a->PopupOrder() > b->PopupOrder(); });
    const IPopup* top = ranked.front();
    for (IPopup* popup : popups) {
        if (popup == top) popup->EnablePopup();
        else popup->DisablePopup();
    }
}

engine::Task<> PopupManager::HomePanelChanged(bool isActive) {
    // The list is read after the wait, so popups that joined or left in the meantime are taken
    // into account.
    co_await kelvaro::ExtTask::WaitFrames(1);
    if (isActive) {
        ShowTopOnly();
        co_return;
    }
    for (IPopup* popup : LivePopups()) popup->DisablePopup();
}

}  // namespace hexring
