/*
 * Provides two-component float arithmetic passed by value. The compound operators and length
 * helpers are built from the basic operators and dot, so a change to those reaches them as well.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 right() { return {1, 0}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Compares components exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vector2&) const = default;

    static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    float magnitude() const { return std::sqrt(dot(*this, *this)); }
    constexpr float sqrMagnitude() const { return dot(*this, *this); }
    Vector2 normalized() const {
        const float m = magnitude();
        // Vectors no longer than 1e-5 become zero, which avoids dividing by a vanishing length;
        // callers must allow for a result that is not of unit length.
        return m > 1e-5f ? *this / m : zero();
    }
    static float distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 lerp(Vector2 a, Vector2 b, float t) {
        // t is held to [0, 1], so the result stays between a and b; lerpUnclamped extrapolates
        // instead.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return a + (b - a) * t;
    }
    static constexpr Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 clampMagnitude(Vector2 v, float maxLength) {
        const float m = v.magnitude();
        // (3, 4) limited to 1 is scaled by 1/5 to (0.6, 0.8). The m > 0 test matters for a
        // negative maxLength, where a zero vector would otherwise divide by zero.
        return m > maxLength && m > 0 ? v * (maxLength / m) : v;
    }
};

inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
