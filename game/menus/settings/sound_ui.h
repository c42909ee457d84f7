/*
 * Binds the shared preference switch to the sound key and its default; a tap reaches Apply through
 * the base, after the new value is saved.
 */
#pragma once

#include "engine/scene/component_of.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/menus/settings/preference_switch_ui.h"

namespace hexring {

// The sound switch: the global volume on or muted.
class SoundUI : public engine::ComponentOf<SoundUI, PreferenceSwitchUI> {
public:
    static constexpr auto fields() { return switchFields(); }

    // Pushes the saved value out again; preference and sprite stay as they are.
    void UpdateSounds() { Apply(IsOn()); }

protected:
    const char* Key() const override { return PlayerPrefsKeys::SoundsActiveInt; }
    int DefaultValue() const override { return PlayerPrefsKeys::SoundsActiveDefault; }
    void Apply(bool on) override;
};

}  // namespace hexring
