/*
 * Passes the switch's on/off value to the haptic manager; without one the value is dropped with a
 * warning, and the saved preference is not touched here.
 */
#include "game/menus/settings/haptic_ui.h"

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "game/foundation/fx/haptic_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<HapticUI> componentType("HapticUI");

}  // namespace

void HapticUI::Apply(bool on) {
    if (HapticManager* haptics = HapticManager::Instance()) haptics->isActive = on;
    else engine::Log::warning("No haptic manager to switch the haptics " + std::string(on ? "on" : "off"));
}

}  // namespace hexring
