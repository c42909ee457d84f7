#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/level_value_pair.h"

namespace hexring {

// The steps and ticket price of the crystal evolve offer.
struct CrystalEvolveOfferProperties {
    std::vector<LevelValuePair> levelCapacityPairs;  // the steps, in order
    int skipAdsPrice = 0;                            // tickets that take a step instead of a rewarded ad

    bool operator==(const CrystalEvolveOfferProperties&) const = default;
    static constexpr auto fields() {
        using S = CrystalEvolveOfferProperties;
        return std::make_tuple(engine::field("levelCapacityPairs", &S::levelCapacityPairs),
                               engine::field("skipAdsPrice", &S::skipAdsPrice));
    }
};

}  // namespace hexring
