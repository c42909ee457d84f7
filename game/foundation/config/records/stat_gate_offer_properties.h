#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/level_value_pair.h"

namespace hexring {

// The steps and ticket price of the stat gate capacity offer.
struct StatGateOfferProperties {
    std::vector<LevelValuePair> levelCapacityPairs;  // the steps, in order
    int skipAdsPrice = 0;                            // tickets that take a step instead of a rewarded ad

    bool operator==(const StatGateOfferProperties&) const = default;
    static constexpr auto fields() {
        using S = StatGateOfferProperties;
        return std::make_tuple(engine::field("levelCapacityPairs", &S::levelCapacityPairs),
                               engine::field("skipAdsPrice", &S::skipAdsPrice));
    }
};

}  // namespace hexring
