#pragma once

#include <functional>
#include <string>
#include <tuple>

#include "engine/data/asset.h"
#include "engine/data/asset_ref.h"
#include "engine/data/json_field.h"
#include "engine/services/product_type.h"
#include "game/monetisation/purchases/decimal.h"
#include "game/monetisation/purchases/iap_action_base.h"
#include "game/monetisation/purchases/iap_source_enum.h"

namespace hexring {

// A product the game sells: its catalogue id, its texts, its grant and its saved purchased flag.
// The flag is set for consumables too and never cleared.
class ProductBase : public engine::Asset {
public:
    engine::AssetRef<IAPActionBase> onPurchased;
    // As set in the editor; decisions read the catalogue's kind (GetProductType) instead.
    engine::ProductType productType = engine::ProductType::Consumable;
    // Sent with the revenue of a successful purchase.
    std::string token;
    std::string productID;
    std::string productName;
    std::string productDescription;
    std::string icon;  // sprite

    static constexpr auto fields() {
        using S = ProductBase;
        return std::make_tuple(engine::field("onPurchased", &S::onPurchased), engine::field("productType", &S::productType),
                               engine::field("token", &S::token), engine::field("productID", &S::productID),
                               engine::field("productName", &S::productName),
                               engine::field("productDescription", &S::productDescription), engine::field("icon", &S::icon));
    }

    virtual bool Purchased() const;
    // Saves the flag; when set, grants and announces.
    virtual void SetPurchased(bool value);
    // Without callbacks it grants at once, with no store and no analytics (a bundle's contents).
    virtual void Purchase(bool withoutCallbacks, IAPSourceEnum source) = 0;
    // Re-grants what the store reports as owned.
    virtual void Restore() = 0;

    // "$" for US dollars and for a product the catalogue lacks; else the ISO code.
    std::string GetCurrencyPrefix() const;
    // Consumable when the catalogue lacks the product.
    engine::ProductType GetProductType() const;
    // The catalogue's price; 0.02, logged, when the catalogue lacks the product.
    Decimal GetPrice() const;

    std::string PurchasedKey() const;

    static constexpr Decimal MissingPrice{2, 2};

protected:
    void SavePurchased(bool value);
    void Announce();
    // Bought and not to be bought again.
    bool Owned() const;
    // Asks the purchase hub; on success runs `grant` on this product and sends "iap_purchased".
    void RequestPurchase(IAPSourceEnum source, std::function<void(ProductBase&)> grant);
};

}  // namespace hexring
