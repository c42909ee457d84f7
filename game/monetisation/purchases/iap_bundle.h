#pragma once

#include <tuple>
#include <vector>

#include "engine/data/asset_ref.h"
#include "game/monetisation/purchases/product_base.h"

namespace hexring {

// Several products sold as one. Its own grant action never runs: its contents grant themselves,
// each once, and the bundle announces itself last.
class IAPBundle : public engine::AssetOf<IAPBundle, ProductBase> {
public:
    // Bundles may nest.
    std::vector<engine::AssetRef<ProductBase>> products;

    static constexpr auto fields() {
        return engine::fieldsOf(ProductBase::fields(), std::make_tuple(engine::field("products", &IAPBundle::products)));
    }

    const std::vector<engine::AssetRef<ProductBase>>& GetProducts() const { return products; }

    void SetPurchased(bool value) override;
    void Purchase(bool withoutCallbacks, IAPSourceEnum source) override;
    void Restore() override;

private:
    void GrantContents();
};

}  // namespace hexring
