#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"

namespace hexring {

// The level-end timing needle's multipliers and the ticket price of a claim.
struct LevelEndClaimProperties {
    std::vector<float> multipliers;  // one per slot of the needle's arc
    int skipAdsPrice = 0;            // tickets that claim instead of a rewarded ad

    bool operator==(const LevelEndClaimProperties&) const = default;
    static constexpr auto fields() {
        using S = LevelEndClaimProperties;
        return std::make_tuple(engine::field("multipliers", &S::multipliers),
                               engine::field("skipAdsPrice", &S::skipAdsPrice));
    }
};

}  // namespace hexring
