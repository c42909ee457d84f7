#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace hexring {

// The enumerator names of a game enumeration, in declaration order. Each enumeration header
// fills this in for its type with `typeName` and `entries`; the helpers below read it.
template <class E>
struct EnumNames;

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

namespace detail {

[[noreturn]] inline void throwUnexpectedValue(std::string_view typeName, long long value) {
    throw std::out_of_range(std::string(typeName) + ": unexpected value " + std::to_string(value));
}

constexpr char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool sameName(std::string_view a, std::string_view b, bool ignoreCase) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ignoreCase ? lowerAscii(a[i]) != lowerAscii(b[i]) : a[i] != b[i]) return false;
    }
    return true;
}

}  // namespace detail

// The enumerator name of `value`; a value the enumeration does not name throws std::out_of_range.
template <class E>
constexpr std::string_view EnumName(E value) {
    for (const auto& entry : EnumNames<E>::entries) {
        if (entry.value == value) return entry.name;
    }
    detail::throwUnexpectedValue(EnumNames<E>::typeName, static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

// The first value whose name equals `name`; empty when none does.
template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    for (const auto& entry : EnumNames<E>::entries) {
        if (detail::sameName(entry.name, name, ignoreCase)) return entry.value;
    }
    return std::nullopt;
}

template <class E>
constexpr bool IsDefined(E value) {
    for (const auto& entry : EnumNames<E>::entries) {
        if (entry.value == value) return true;
    }
    return false;
}

// For messages: the name of `value`, or its number when the enumeration does not name it, so that
// reporting an unexpected value never throws.
template <class E>
std::string EnumText(E value) {
    if (IsDefined(value)) return std::string(EnumName(value));
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

// Every named value, in declaration order.
template <class E>
constexpr auto EnumValues() {
    constexpr auto& entries = EnumNames<E>::entries;
    std::array<E, entries.size()> values{};
    for (std::size_t i = 0; i < entries.size(); ++i) values[i] = entries[i].value;
    return values;
}

}  // namespace hexring
