/*
 * Supplies the shared preference switch with the haptics key and default, while saving, taps and
 * drawing stay in the base.
 */
#pragma once

#include "engine/scene/component_of.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/menus/settings/preference_switch_ui.h"

namespace hexring {

// The haptics switch.
class HapticUI : public engine::ComponentOf<HapticUI, PreferenceSwitchUI> {
public:
    static constexpr auto fields() { return switchFields(); }

    // Applies the saved value again without flipping it.
    void UpdateHaptics() { Apply(IsOn()); }

protected:
    const char* Key() const override { return PlayerPrefsKeys::HapticsInt; }
    int DefaultValue() const override { return PlayerPrefsKeys::HapticsDefault; }
    void Apply(bool on) override;
};

}  // namespace hexring
