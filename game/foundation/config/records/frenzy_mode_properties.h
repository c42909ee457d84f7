#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"

namespace hexring {

// Frenzy mode: its fire-rate factor and when it is offered.
struct FrenzyModeProperties {
    float fireRateMultiplier = 0.0f;  // factor on fire rate while active
    std::vector<int> offerLevels;     // shown levels at which it is offered
    int skipAdsPrice = 0;

    bool operator==(const FrenzyModeProperties&) const = default;
    static constexpr auto fields() {
        using S = FrenzyModeProperties;
        return std::make_tuple(engine::field("fireRateMultiplier", &S::fireRateMultiplier),
                               engine::field("offerLevels", &S::offerLevels),
                               engine::field("skipAdsPrice", &S::skipAdsPrice));
    }
};

}  // namespace hexring
