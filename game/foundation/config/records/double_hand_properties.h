#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"

namespace hexring {

// Double hand: its power factor and when it is offered.
struct DoubleHandProperties {
    float powerMultiplier = 0.0f;  // factor on shot power while active
    std::vector<int> offerLevels;  // shown levels at which it is offered
    int skipAdsPrice = 0;

    bool operator==(const DoubleHandProperties&) const = default;
    static constexpr auto fields() {
        using S = DoubleHandProperties;
        return std::make_tuple(engine::field("powerMultiplier", &S::powerMultiplier),
                               engine::field("offerLevels", &S::offerLevels),
                               engine::field("skipAdsPrice", &S::skipAdsPrice));
    }
};

}  // namespace hexring
