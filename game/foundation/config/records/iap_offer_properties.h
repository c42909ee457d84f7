#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/iap_offer_property.h"

namespace hexring {

// Schedules of the bundle offers, paired by position with the offers set in the editor.
struct IAPOfferProperties {
    std::vector<IAPOfferProperty> properties;

    bool operator==(const IAPOfferProperties&) const = default;
    static constexpr auto fields() {
        using S = IAPOfferProperties;
        return std::make_tuple(engine::field("properties", &S::properties));
    }
};

}  // namespace hexring
