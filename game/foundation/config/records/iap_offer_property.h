#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/data/json_field.h"

namespace hexring {

// When one scheduled bundle offer pops up.
struct IAPOfferProperty {
    std::string offerName;         // for editing only
    std::vector<int> offerLevels;  // shown levels at which it pops up

    bool operator==(const IAPOfferProperty&) const = default;
    static constexpr auto fields() {
        using S = IAPOfferProperty;
        return std::make_tuple(engine::field("offerName", &S::offerName),
                               engine::field("offerLevels", &S::offerLevels));
    }
};

}  // namespace hexring
