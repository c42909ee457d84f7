/*
 * Formats with std::to_chars and no precision, so 1.5f becomes "1.5" and 2.0f becomes "2" whatever
 * the locale is.
 */
#include "game/menus/level_end/multiplier_text.h"

#include <charconv>

namespace hexring {

std::string MultiplierNumber(float value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

std::string MultiplierText(float value) { return MultiplierNumber(value) + "x"; }

}  // namespace hexring
