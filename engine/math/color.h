/*
 * Holds a plain colour value with named constants and component-wise blending, alpha included;
 * nothing here clamps the components themselves.
 */
#pragma once

namespace engine {

// A linear RGBA colour with components in 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }

    // A `t` outside 0..1 extrapolates, so components can leave their range: from 0 to 1 with t =
    // 1.5 gives 1.5.
    static constexpr Color lerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color lerp(Color x, Color y, float t) { return lerpUnclamped(x, y, t < 0 ? 0 : (t > 1 ? 1 : t)); }

    // Exact comparison: a blended colour may differ from its constant by rounding.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
