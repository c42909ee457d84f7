#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"
#include "engine/services/product_type.h"

namespace kelvaro {

// One product of the store catalogue: the game's id and the ids it has in each store.
struct ProductData {
    std::string ProductID;
    std::string AndroidProductId;
    std::string iOSProductId;
    engine::ProductType ProductType = engine::ProductType::Consumable;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("ProductID", &ProductData::ProductID),
                               engine::field("AndroidProductId", &ProductData::AndroidProductId),
                               engine::field("iOSProductId", &ProductData::iOSProductId),
                               engine::field("ProductType", &ProductData::ProductType));
    }
    bool operator==(const ProductData&) const = default;
};

}  // namespace kelvaro
