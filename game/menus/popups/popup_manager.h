#pragma once

#include <tuple>
#include <vector>

#include "core/mono_singleton.h"
#include "engine/scene/component_of.h"
#include "engine/tasks/task.h"
#include "game/menus/popups/i_popup.h"
#include "game/run/player/interface_ref.h"

namespace hexring {

// Keeps every open popup of the menu and shows only the top one; the others wait, open but
// hidden, until it leaves. Popups show on the home tab only. One per game scene.
class PopupManager : public engine::ComponentOf<PopupManager, kelvaro::MonoSingleton<PopupManager>> {
public:
    // The popups' canvases sort within this band, under the tab bar.
    static constexpr int FirstSortingOrder = 40;
    static constexpr int LastSortingOrder = 49;

    static constexpr auto fields() { return std::tuple<>(); }

    // A popup that opens. Twice is once. Popups are scene components; anything else is refused.
    void RegisterPopup(IPopup& popup);
    // A popup that closes; the manager never hides the one that leaves.
    void UnregisterPopup(IPopup& popup);
    // The home tab was selected (true) or left; acts a frame later.
    void OnNavBarHomePanelActivated(bool isActive);

protected:
    void awake() override;
    void onDestroy() override;

private:
    // After a change: a signal, then the top popup shown and the rest hidden.
    void Evaluate();
    void ShowTopOnly();
    // Live entries in registration order; those destroyed without leaving are dropped.
    std::vector<IPopup*> LivePopups();
    engine::Task<> HomePanelChanged(bool isActive);

    std::vector<InterfaceRef<IPopup>> _allPopups;
};

}  // namespace hexring
