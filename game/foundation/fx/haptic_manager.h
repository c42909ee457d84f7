#pragma once

#include <tuple>

#include "core/mono_singleton.h"
#include "engine/scene/component_of.h"
#include "engine/services/haptic_type.h"

namespace hexring {

// Plays the haptics presets while haptics are on.
class HapticManager : public engine::ComponentOf<HapticManager, kelvaro::MonoSingleton<HapticManager>> {
public:
    bool isActive = true;

    static constexpr auto fields() { return std::make_tuple(engine::field("isActive", &HapticManager::isActive)); }

    void Haptic(engine::HapticType hapticType);
    // The preset by its number, for bindings set in the editor.
    void Haptic(int hapticType);
    void SetActive(bool active) { isActive = active; }
};

}  // namespace hexring
