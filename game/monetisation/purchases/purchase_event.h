#pragma once

#include <functional>
#include <optional>

#include "game/monetisation/purchases/catalogue_product.h"

namespace hexring {

// (result, product): the product is absent when the store does not know the one asked for.
using PurchaseEvent = std::function<void(bool, const std::optional<CatalogueProduct>&)>;

}  // namespace hexring
