#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "game/menus/navbar/panel_map.h"

namespace hexring {

// Shows the panel of the selected tab and hides the others; follows panels that other code opens,
// and reports a shown panel that something else closed. Sits on the bar's object.
class NavBarListenerManager : public engine::ComponentOf<NavBarListenerManager> {
public:
    std::vector<PanelMap> panels;

    static constexpr auto fields() { return std::make_tuple(engine::field("panels", &NavBarListenerManager::panels)); }

    void OnNavBarCategorySelected(const std::string& category);
    // Selects the tab of `panel`, when one maps to it.
    void OnNavBarPanelManuallyOpened(engine::GameObject* panel);

protected:
    void awake() override;
    void onDestroy() override;
    void lateUpdate() override;

private:
    std::string _lastSelected;
    bool _checkForManualClosed = false;
    engine::Ref<engine::GameObject> _lastSelectedPanel;
};

}  // namespace hexring
