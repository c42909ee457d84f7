#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine::detail {

// How each kind of value is tweened: blended (exact at both ends, unclamped in between for
// overshooting eases), offset for relative tweens, and measured for speed-based ones.
template <class T>
struct TweenValue;

template <std::floating_point T>
struct TweenValue<T> {
    static T blend(T a, T b, float t) { return a * (T(1) - T(t)) + b * T(t); }
    static T add(T a, T b) { return a + b; }
    static double distance(T a, T b) { return std::fabs(static_cast<double>(b) - static_cast<double>(a)); }
};

// Whole numbers round to the nearest, an exact half to the even one.
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct TweenValue<T> {
    static T blend(T a, T b, float t) {
        const double v = static_cast<double>(a) * (1.0 - t) + static_cast<double>(b) * t;
        return static_cast<T>(std::nearbyint(v));
    }
    static T add(T a, T b) { return a + b; }
    static double distance(T a, T b) { return std::fabs(static_cast<double>(b) - static_cast<double>(a)); }
};

template <>
struct TweenValue<Vector2> {
    static Vector2 blend(Vector2 a, Vector2 b, float t) { return a * (1.0f - t) + b * t; }
    static Vector2 add(Vector2 a, Vector2 b) { return a + b; }
    static double distance(Vector2 a, Vector2 b) { return Vector2::distance(a, b); }
};

template <>
struct TweenValue<Vector3> {
    static Vector3 blend(Vector3 a, Vector3 b, float t) { return a * (1.0f - t) + b * t; }
    static Vector3 add(Vector3 a, Vector3 b) { return a + b; }
    static double distance(Vector3 a, Vector3 b) { return Vector3::distance(a, b); }
};

template <>
struct TweenValue<Color> {
    static Color blend(Color a, Color b, float t) {
        const float u = 1.0f - t;
        return {a.r * u + b.r * t, a.g * u + b.g * t, a.b * u + b.b * t, a.a * u + b.a * t};
    }
    static Color add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static double distance(Color a, Color b) {
        const double dr = b.r - a.r, dg = b.g - a.g, db = b.b - a.b, da = b.a - a.a;
        return std::sqrt(dr * dr + dg * dg + db * db + da * da);
    }
};

// Text is revealed character by character (UTF-8 aware; rich-text tags such as <color=red>
// come along with the character after them and never show half-written). At t the first
// floor(t * n) characters of the end text are shown, followed by what is left of the start
// text past them, n being the longer of the two in characters.
template <>
struct TweenValue<std::string> {
    static std::string blend(const std::string& a, const std::string& b, float t);
    static std::string add(const std::string& a, const std::string& b) { return a + b; }
    // In characters, so a speed is characters per second.
    static double distance(const std::string& a, const std::string& b);
    static std::size_t visibleLength(const std::string& text);
};

template <class T>
concept Tweenable = requires(const T& a, const T& b) {
    { TweenValue<T>::blend(a, b, 0.5f) } -> std::convertible_to<T>;
    { TweenValue<T>::add(a, b) } -> std::convertible_to<T>;
    { TweenValue<T>::distance(a, b) } -> std::convertible_to<double>;
};

}  // namespace engine::detail
