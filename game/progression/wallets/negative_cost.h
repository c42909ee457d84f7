#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/log.h"

namespace hexring {

// A spend of less than nothing would pay the player: every wallet refuses it, logs it and answers
// false. True when the spend is refused.
inline bool RefusesNegativeCost(std::string_view currency, std::int64_t cost, const std::string& source,
                                const std::function<void(bool)>& onSpend) {
    if (cost >= 0) return false;
    engine::Log::error("A " + std::string(currency) + " spend of " + std::to_string(cost) + " for " + source + " is refused");
    if (onSpend) onSpend(false);
    return true;
}

}  // namespace hexring
