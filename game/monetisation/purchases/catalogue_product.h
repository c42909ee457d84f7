#pragma once

#include <string>

#include "engine/services/product_type.h"
#include "game/monetisation/purchases/decimal.h"

namespace hexring {

// One product as the store describes it once it is ready.
struct CatalogueProduct {
    std::string id;
    engine::ProductType kind = engine::ProductType::Consumable;
    // Localised, with its currency sign ("$0.99").
    std::string priceText;
    Decimal price;
    // ISO 4217 ("USD").
    std::string isoCode;
    // The account bought it before (non-consumables and subscriptions).
    bool owned = false;

    bool operator==(const CatalogueProduct&) const = default;
};

}  // namespace hexring
