#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/glove_data_properties.h"

namespace hexring {

// Glove offer pacing and each glove's buff.
struct GloveOfferProperties {
    int gloveUnlockLevelInterval = 0;    // shown levels between glove offers; the first comes one after it
    int gloveOfferRejectedInterval = 0;  // shown levels by which a refused offer is put off
    int skipAdsPrice = 0;
    std::vector<GloveDataProperties> gloveProperties;  // entry g: glove g

    bool operator==(const GloveOfferProperties&) const = default;
    static constexpr auto fields() {
        using S = GloveOfferProperties;
        return std::make_tuple(engine::field("gloveUnlockLevelInterval", &S::gloveUnlockLevelInterval),
                               engine::field("gloveOfferRejectedInterval", &S::gloveOfferRejectedInterval),
                               engine::field("skipAdsPrice", &S::skipAdsPrice),
                               engine::field("gloveProperties", &S::gloveProperties));
    }
};

}  // namespace hexring
