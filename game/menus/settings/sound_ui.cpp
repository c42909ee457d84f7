/*
 * Hands the switch's on/off value to the sound manager; when there is none, it logs a warning and
 * changes nothing.
 */
#include "game/menus/settings/sound_ui.h"

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "game/foundation/fx/sound_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<SoundUI> componentType("SoundUI");

}  // namespace

void SoundUI::Apply(bool on) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SetSoundActive(on);
    else engine::Log::warning("No sound manager to switch the sound " + std::string(on ? "on" : "off"));
}

}  // namespace hexring
