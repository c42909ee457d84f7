#pragma once

#include <limits>
#include <type_traits>

namespace hexring {

// Balances stop at their type's ends instead of wrapping round.
template <class T>
    requires std::is_integral_v<T>
constexpr T SaturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <class T>
    requires std::is_integral_v<T>
constexpr T SaturatingSubtract(T a, T b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// A float product turned into a whole amount, truncated towards zero and held to the type's range.
template <class T>
    requires std::is_integral_v<T>
constexpr T SaturatingFromFloat(float value) {
    if (value != value) return T{0};
    // The largest values of 64-bit types do not fit a float exactly; compare against the first
    // power of two past them.
    constexpr float past = static_cast<float>(std::numeric_limits<T>::max() / 2 + 1) * 2.0f;
    if (value >= past) return std::numeric_limits<T>::max();
    if (value <= static_cast<float>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}

}  // namespace hexring
