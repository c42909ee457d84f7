/*
 * Offers stateless float helpers for clamping, blending, wrapping and stepping towards a target.
 * The angle functions build on repeat() and deltaAngle(), so they take the short way round
 * whatever turn their inputs are in. smoothDamp() carries its state between calls in the caller's
 * `velocity`.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Float helpers with the engine's own rounding and comparison rules.
class Mathf {
public:
    static constexpr float epsilon = 1.401298e-45f;
    static constexpr float pi = 3.14159265358979f;
    static constexpr float deg2Rad = pi / 180.0f;
    static constexpr float rad2Deg = 57.29578f;
    static constexpr float infinity = std::numeric_limits<float>::infinity();

    // Equal within a relative tolerance of one millionth (or a few smallest floats near 0).
    static bool approximately(float a, float b) {
        // The absolute floor matters near 0, where the relative tolerance shrinks to nothing and
        // even equal values would fail the strict comparison.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), epsilon * 8.0f);
    }
    static float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
    static float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
    static float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // An empty range gives 0 instead of dividing by zero.
    static float inverseLerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.0f; }
    // Maps `value` from one range onto another, without clamping.
    static float remap(float value, float fromLow, float fromHigh, float toLow, float toHigh) {
        return (value - fromLow) / (fromHigh - fromLow) * (toHigh - toLow) + toLow;
    }
    // Nearest integer; an exact half goes to the even one.
    static int roundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    static float round(float v) { return std::nearbyint(v); }
    // Zero counts as positive, so the result is never 0.
    static float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    // floor() rounds down, so negatives wrap upwards: repeat(-30, 360) is 330. The clamp catches
    // rounding just outside the range.
    static float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.0f, length); }
    // Folds a double-length sawtooth: pingPong(5, 3) wraps to 5 within 6, then gives 3 - |5 - 3| =
    // 1.
    static float pingPong(float t, float length) {
        t = repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    // Shortest signed difference between two angles in degrees.
    static float deltaAngle(float current, float target) {
        // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes
        // -20.
        float d = repeat(target - current, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        return d;
    }
    static float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }
    static float moveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + sign(target - current) * maxDelta;
    }
    static float moveTowardsAngle(float current, float target, float maxDelta) {
        const float d = deltaAngle(current, target);
        if (-maxDelta < d && d < maxDelta) return target;
        // Aims at the equivalent angle nearest `current`, so the result may leave 0..360: from 350
        // to 10 with a step of 15 it is 365.
        return moveTowards(current, current + d, maxDelta);
    }
    // Critically damped smoothing towards `target`.
    static float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = 3.4028235e38f) {
        // Keeps the division below finite for a zero or negative time.
        smoothTime = std::max(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        const float originalTo = target;
        const float maxChange = maxSpeed * smoothTime;
        // Limiting the distance limits the speed; `target` is then moved to match the shortened
        // distance.
        change = clamp(change, -maxChange, maxChange);
        target = current - change;
        const float temp = (velocity + omega * change) * deltaTime;
        velocity = (velocity - omega * temp) * exp;
        float output = target + (change + temp) * exp;
        // True when the step has passed the real target: stop exactly on it, with no velocity
        // left.
        if ((originalTo - current > 0.0f) == (output > originalTo)) {
            output = originalTo;
            velocity = (output - originalTo) / std::max(deltaTime, 1e-9f);
        }
        return output;
    }
};

}  // namespace engine
