#pragma once

#include <optional>
#include <vector>

#include "engine/services/haptic_type.h"

namespace engine {

// The device's haptic presets. Headless there is no motor: a play is only recorded, so tests can
// read what the game asked for.
class Haptics {
public:
    static constexpr int presetCount = 10;

    void play(HapticType preset);
    // The preset bound by its number; a number outside 0..9 is logged and plays nothing.
    void play(int presetNumber);

    // The preset with that number, if there is one.
    static std::optional<HapticType> fromNumber(int presetNumber);
    static const char* nameOf(HapticType preset);

    // Every preset played, oldest first. `None` plays nothing and is not listed.
    const std::vector<HapticType>& played() const { return _played; }
    void clearPlayed() { _played.clear(); }

private:
    std::vector<HapticType> _played;
};

}  // namespace engine
