#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/signals/event_slot.h"
#include "game/monetisation/purchases/catalogue_product.h"

namespace hexring {

// What the product assets need of the store front: the catalogue look-up and the restore
// report. The purchase manager provides the one and raises the other; until it does, every
// product reads as absent from the catalogue.
class ProductCatalogue {
public:
    ProductCatalogue() = delete;

    // (productId): the catalogue product, or none while the store is not ready or lacks it.
    static inline engine::LookupSlot<std::optional<CatalogueProduct>, const std::string&> GetProductData;
    // The owned products a restore found, in the store's order.
    static inline engine::EventSlot<const std::vector<CatalogueProduct>&> PurchasesRestored;
};

}  // namespace hexring
