/*
 * Optional limits for a position, one set per axis, with the table that names them in JSON. Apply
 * looks up the switch of the requested axis and passes the value through unchanged while it is
 * off.
 */
#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "engine/math/mathf.h"

namespace kelvaro {

// Per-axis bounds of a followed position (editor data).
struct MyClamp {
    bool x = false;
    bool y = false;
    bool z = false;
    // Both bounds default to 0, so an axis switched on without setting them is pinned to 0.
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    float minZ = 0.0f;
    float maxZ = 0.0f;

    static constexpr auto fields() {
        using C = MyClamp;
        return std::make_tuple(engine::field("x", &C::x), engine::field("y", &C::y), engine::field("z", &C::z),
                               engine::field("minX", &C::minX), engine::field("maxX", &C::maxX),
                               engine::field("minY", &C::minY), engine::field("maxY", &C::maxY),
                               engine::field("minZ", &C::minZ), engine::field("maxZ", &C::maxZ));
    }

    // `value` held inside the bounds of `axis` (0, 1, 2) when that axis is clamped.
    float Apply(int axis, float value) const {
        // With x on, minX -2 and maxX 3, Apply(0, 5) gives 3. An axis other than 0 or 1 is treated
        // as z.
        switch (axis) {
            case 0: return x ? engine::Mathf::clamp(value, minX, maxX) : value;
            case 1: return y ? engine::Mathf::clamp(value, minY, maxY) : value;
            default: return z ? engine::Mathf::clamp(value, minZ, maxZ) : value;
        }
    }
};

}  // namespace kelvaro
