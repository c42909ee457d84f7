#pragma once

#include <vector>

#include "engine/ref.h"
#include "game/monetisation/purchases/catalogue_product.h"
#include "game/monetisation/purchases/product_base.h"

namespace hexring {

// Every product asset, loaded once at start-up in name order, and the route of restored
// purchases to them.
class IAPContainer {
public:
    IAPContainer() = delete;

    static constexpr const char* ProductsFolder = "IAP";
    static constexpr const char* SpellUnlocksFolder = "IAP/Products/SpellUnlocks";

    // Loads the products and follows the store's restore reports.
    static void Init();
    // Each listed product restores the first asset with its id; ids without one are skipped.
    static void PurchasesRestored(const std::vector<CatalogueProduct>& products);
    // Loaded afresh on each call, in name order: the spell book pairs them with its locked slots.
    static std::vector<engine::Ref<ProductBase>> GetSpellUnlockProducts();

    static const std::vector<engine::Ref<ProductBase>>& AllProducts() { return _allProducts; }

private:
    static inline std::vector<engine::Ref<ProductBase>> _allProducts;
};

}  // namespace hexring
