#pragma once

namespace engine {

// The preset patterns of the haptics service. The editor binds them by number, so the numbers
// never change.
enum class HapticType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

}  // namespace engine
