#pragma once

#include <string>

#include "engine/services/product_type.h"

namespace engine {

// A product as the store describes it once it is ready.
struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string priceText;  // localised, "$0.99"
    std::string price;      // the decimal price as text, its scale kept ("0.90")
    std::string isoCode;    // "USD"
    bool owned = false;     // the account holds a receipt for it

    // The decimal price as a double; 0 for text that is not a decimal.
    double priceValue() const;
};

}  // namespace engine
