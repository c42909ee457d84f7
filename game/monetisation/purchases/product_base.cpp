/*
 * Keeps the purchased flag of a product in preferences and reads its kind, currency and price from
 * the store catalogue. SetPurchased saves, grants and announces in that order. RequestPurchase
 * hands the purchase to a signal and runs the given grant once a success comes back. Look-ups fall
 * back to fixed values when the catalogue has no entry.
 */
#include "game/monetisation/purchases/product_base.h"

#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/iap_signals.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/monetisation/purchases/product_catalogue.h"

namespace hexring {
namespace {

engine::Preferences& prefs() { return engine::Engine::current().preferences(); }

std::optional<CatalogueProduct> catalogued(const std::string& productId) {
    return ProductCatalogue::GetProductData(productId);
}

}  // namespace

std::string ProductBase::PurchasedKey() const { return PlayerPrefsKeys::ProductIsPurchasedPrefixInt + productID; }

bool ProductBase::Purchased() const { return prefs().getInt(PurchasedKey(), 0) == 1; }

void ProductBase::SetPurchased(bool value) {
    // Saved before the grant runs, so code reached from the action already sees the product as
    // purchased.
    SavePurchased(value);
    // Clearing the flag takes back nothing that was granted and announces nothing.
    if (!value) return;
    if (IAPActionBase* action = onPurchased.get()) {
        action->Invoke();
    } else {
        engine::Log::error(productName + " " + productID + " has no grant action; the purchase grants nothing");
    }
    Announce();
}

void ProductBase::SavePurchased(bool value) { prefs().setInt(PurchasedKey(), value ? 1 : 0); }

void ProductBase::Announce() { IAPSignals::IAPProductPurchased.raise(*this); }

// The kind is needed beside the flag: a consumable keeps its flag after the first purchase, yet
// must stay buyable.
bool ProductBase::Owned() const { return Purchased() && GetProductType() == engine::ProductType::NonConsumable; }

void ProductBase::RequestPurchase(IAPSourceEnum source, std::function<void(ProductBase&)> grant) {
    // The answer comes frames later; the asset may be unloaded by then.
    const engine::Ref<ProductBase> self(*this);
    // Copied so that the error below can still name the product once the asset is gone.
    const std::string id = productID;
    OsprelSignals::PurchaseIAPProduct.raise(*this, [self, id, source, grant = std::move(grant)](bool ok) {
        if (!ok) return;
        ProductBase* product = self.get();
        if (!product) {
            engine::Log::error("The purchase of " + id + " succeeded after its product was unloaded; nothing is granted");
            return;
        }
        // The grant comes before the analytics event, so what is reported as purchased has already
        // been handed out.
        grant(*product);
        OsprelSignals::OsprelEvent.raise("iap_purchased", {CustomParams("iap_name", product->productName),
                                                           CustomParams("from", EnumText(source))});
    });
}

engine::ProductType ProductBase::GetProductType() const {
    const auto data = catalogued(productID);
    return data ? data->kind : engine::ProductType::Consumable;
}

std::string ProductBase::GetCurrencyPrefix() const {
    const auto data = catalogued(productID);
    if (!data || data->isoCode == "USD") return "$";
    return data->isoCode;
}

Decimal ProductBase::GetPrice() const {
    const auto data = catalogued(productID);
    if (data) return data->price;
    engine::Log::error(productName + " " + productID + " Product couldnt fetched!");
    return MissingPrice;
}

}  // namespace hexring
