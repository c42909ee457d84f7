#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "game/foundation/stats/gate_type.h"

namespace hexring {

// The bounds of one effective shooting stat, and the factor every gain of it is scaled by.
struct BulletArgBoundaries {
    GateType gateType = GateType::FireRate;
    float min = 0.0f;
    float max = 0.0f;
    float multiplier = 0.0f;

    static constexpr auto fields() {
        using S = BulletArgBoundaries;
        return std::make_tuple(engine::field("gateType", &S::gateType), engine::field("min", &S::min),
                               engine::field("max", &S::max), engine::field("multiplier", &S::multiplier));
    }
    bool operator==(const BulletArgBoundaries&) const = default;

    // Below min gives min, else above max gives max.
    float Bound(float value) const {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
};

}  // namespace hexring
