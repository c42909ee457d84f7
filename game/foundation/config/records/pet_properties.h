#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/pet_property.h"

namespace hexring {

// The pets and what they cost.
struct PetProperties {
    int skipAdsPrice = 0;          // tickets that take a pet offer instead of a rewarded ad
    float powerMultiplier = 0.0f;  // factor on every pet's power
    std::vector<PetProperty> pets;

    bool operator==(const PetProperties&) const = default;
    static constexpr auto fields() {
        using S = PetProperties;
        return std::make_tuple(engine::field("skipAdsPrice", &S::skipAdsPrice),
                               engine::field("powerMultiplier", &S::powerMultiplier), engine::field("pets", &S::pets));
    }
};

}  // namespace hexring
