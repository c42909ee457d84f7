/*
 * Flattens an analytics event into one line of text, parameters in the order given, so that whole
 * events can be compared as strings.
 */
#pragma once

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "game/foundation/signals/custom_params.h"

namespace testing_support {

// An analytics event as "name(param=value, ...)".
inline std::string analyticsLine(const std::string& type, const std::vector<hexring::CustomParams>& parameters) {
    std::string line = type + "(";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) line += ", ";
        line += parameters[i].Name + "=";
        std::visit(
            [&](const auto& value) {
                // Strings go in unquoted; std::to_string writes floating-point values with six
                // decimals, so 1.5 reads 1.500000.
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) line += value;
                else line += std::to_string(value);
            },
            parameters[i].Value);
    }
    return line + ")";
}

}  // namespace testing_support
