#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/level_value_pair.h"

namespace hexring {

// The steps and ticket price of the spell gate offer.
struct SpellGateOfferProperties {
    std::vector<LevelValuePair> levelCapacityPairs;  // the steps, in order
    int skipAdsPrice = 0;                            // tickets that take a step instead of a rewarded ad

    bool operator==(const SpellGateOfferProperties&) const = default;
    static constexpr auto fields() {
        using S = SpellGateOfferProperties;
        return std::make_tuple(engine::field("levelCapacityPairs", &S::levelCapacityPairs),
                               engine::field("skipAdsPrice", &S::skipAdsPrice));
    }
};

}  // namespace hexring
