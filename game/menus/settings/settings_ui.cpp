/*
 * Opens and closes the settings panel and raises the privacy signal, with both actions registered
 * by name as bound calls. Registration happens during static initialisation, so it needs no
 * instance. awake only sets where the canvas draws.
 */
#include "game/menus/settings/settings_ui.h"

#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/math/vector3.h"
#include "engine/scene/component_types.h"
#include "engine/ui/canvas.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/run/bound_calls.h"

namespace hexring {
namespace {

const engine::ComponentType<SettingsUI> componentType("SettingsUI");

const BoundCalls::Method<SettingsUI, &SettingsUI::ShowPrivacy> showPrivacyCall("SettingsUI.ShowPrivacy");

// The bool exists so that the lambda runs once at static initialisation. This call is written out
// by hand because it has a text argument to turn into a flag.
const bool setActiveCall = [] {
    BoundCalls::Add("SettingsUI.SettingsContentSetActive", [](engine::Object& target, const std::string& argument) {
        SettingsUI* settings = BoundCalls::Resolve<SettingsUI>(target);
        if (!settings) {
            BoundCalls::MissingComponent("SettingsUI.SettingsContentSetActive", target);
            return;
        }
        // An argument that gives no flag leaves the panel as it is.
        if (const std::optional<bool> open = BoundCalls::Flag("SettingsUI.SettingsContentSetActive", argument)) {
            settings->SettingsContentSetActive(*open);
        }
    });
    return true;
}();

}  // namespace

void SettingsUI::awake() {
    engine::Canvas* canvas = getComponent<engine::Canvas>();
    if (!canvas) return;
    canvas->setSortingOrder(SortingOrder);
    // A nested canvas sorts with its root unless it overrides, so without this the order set above
    // would not count.
    if (!canvas->isRootCanvas()) canvas->setOverrideSorting(true);
}

void SettingsUI::SettingsContentSetActive(bool active) {
    engine::GameObject* panel = content.get();
    if (!panel) {
        engine::Log::error(gameObject().name() + " has no settings panel to " + (active ? "open" : "close"));
        return;
    }
    // Closing shrinks the panel to nothing instead of deactivating it, so its objects stay active.
    panel->transform().setLocalScale(active ? engine::Vector3::one() : engine::Vector3::zero());
}

void SettingsUI::ShowPrivacy() { OsprelSignals::ShowPrivacyPolicy.raise(); }

}  // namespace hexring
