#pragma once

#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"

namespace hexring {

// The settings panel over the menu: opened and closed by scale, with the privacy button. Its
// buttons reach it through bound calls ("SettingsUI.SettingsContentSetActive" with "true" or
// "false", "SettingsUI.ShowPrivacy").
class SettingsUI : public engine::ComponentOf<SettingsUI> {
public:
    // Over the tab bar (50) and the popups, under the notices (80).
    static constexpr int SortingOrder = 55;

    engine::Ref<engine::GameObject> content;

    static constexpr auto fields() { return std::make_tuple(engine::field("content", &SettingsUI::content)); }

    void SettingsContentSetActive(bool active);
    // The publisher's privacy and consent view; nothing answers it until the publisher bridge does.
    void ShowPrivacy();

protected:
    void awake() override;
};

}  // namespace hexring
