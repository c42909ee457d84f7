/*
 * Checks haptic presets and appends the playable ones to a list. Both play overloads pass through
 * fromNumber, whose range check relies on the enum values running from 0 to presetCount - 1
 * without gaps.
 */
#include "engine/services/haptics.h"

#include <string>

#include "engine/log.h"

namespace engine {

void Haptics::play(HapticType preset) {
    // An enum can be cast from any integer, so even the typed overload checks: 12 is logged and
    // not recorded.
    if (!fromNumber(static_cast<int>(preset))) {
        Log::error("Unknown haptic preset " + std::to_string(static_cast<int>(preset)));
        return;
    }
    if (preset == HapticType::None) return;
    _played.push_back(preset);
}

void Haptics::play(int presetNumber) {
    if (auto preset = fromNumber(presetNumber)) {
        play(*preset);
        return;
    }
    Log::error("Unknown haptic preset " + std::to_string(presetNumber) + "; presets are 0.." +
               std::to_string(presetCount - 1));
}

std::optional<HapticType> Haptics::fromNumber(int presetNumber) {
    if (presetNumber < 0 || presetNumber >= presetCount) return std::nullopt;
    return static_cast<HapticType>(presetNumber);
}

const char* Haptics::nameOf(HapticType preset) {
    switch (preset) {
        case HapticType::Selection: return "Selection";
        case HapticType::Success: return "Success";
        case HapticType::Warning: return "Warning";
        case HapticType::Failure: return "Failure";
        case HapticType::LightImpact: return "LightImpact";
        case HapticType::MediumImpact: return "MediumImpact";
        case HapticType::HeavyImpact: return "HeavyImpact";
        case HapticType::RigidImpact: return "RigidImpact";
        case HapticType::SoftImpact: return "SoftImpact";
        case HapticType::None: return "None";
    }
    // Reached only by a value cast from outside the enum; a new preset needs a case above as well
    // as a larger presetCount.
    return "(unknown)";
}

}  // namespace engine
