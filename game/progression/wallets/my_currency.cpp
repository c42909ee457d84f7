#include "game/progression/wallets/my_currency.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace hexring {
namespace {

// The shortest text that reads back as `value`, without an exponent.
std::string general(float value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// One decimal, a half rounded away from zero as the counters always showed it.
std::string oneDecimal(float value) {
    const double tenths = std::round(static_cast<double>(value) * 10.0);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", tenths / 10.0);
    return buffer;
}

}  // namespace

std::string MyCurrency::ConvertCurrency(std::int64_t cash) {
    const auto amount = static_cast<float>(cash);
    // A negative amount has no logarithm: it is written out whole.
    int exponent = cash > 0 ? static_cast<int>(std::log10(amount) / 3.0f) : 0;
    exponent = std::clamp(exponent, 0, static_cast<int>(Suffixes.size()) - 1);
    const float value = amount / std::pow(10.0f, 3.0f * static_cast<float>(exponent));
    return (exponent == 0 ? general(value) : oneDecimal(value)) + Suffixes[static_cast<std::size_t>(exponent)];
}

}  // namespace hexring
