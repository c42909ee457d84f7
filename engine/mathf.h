#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Float helpers with the engine's own rounding and comparison rules.
class Mathf {
public:
    static constexpr float epsilon = 1.401298e-45f;
    static constexpr float pi = 3.14159265358979f;
    static constexpr float deg2Rad = pi / 180.0f;
    static constexpr float rad2Deg = 57.29578f;

    // Equal within a relative tolerance of one millionth (or a few smallest floats near 0).
    static bool approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), epsilon * 8.0f);
    }
    static float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
    static int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
    static float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Nearest integer; an exact half goes to the even one.
    static int roundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
};

}  // namespace engine
