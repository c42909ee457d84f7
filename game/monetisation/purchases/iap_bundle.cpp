/*
 * Grants a bundle by purchasing each of its contents without the store, then saves and announces
 * the bundle itself. Both the direct path and the store's answer end in GrantContents, while
 * Restore passes the restore down to the contents.
 */
#include "game/monetisation/purchases/iap_bundle.h"

#include "engine/data/asset_types.h"
#include "engine/log.h"

namespace hexring {
namespace {

const engine::AssetType<IAPBundle> assetType("IAPBundle");

}  // namespace

void IAPBundle::SetPurchased(bool value) {
    SavePurchased(value);
    if (value) Announce();
}

void IAPBundle::Purchase(bool withoutCallbacks, IAPSourceEnum source) {
    if (Owned()) return;
    if (withoutCallbacks) {
        GrantContents();
        return;
    }
    // The cast holds because RequestPurchase hands the grant the same product it was called on.
    RequestPurchase(source, [](ProductBase& product) { static_cast<IAPBundle&>(product).GrantContents(); });
}

void IAPBundle::GrantContents() {
    engine::Log::info("PURCHASE SUCCESS");
    for (const auto& content : products) {
        if (ProductBase* product = content.get()) {
            // A non-consumable the player already owns returns early from this call, so it is not
            // granted twice.
            product->Purchase(true, IAPSourceEnum::None);
        } else {
            engine::Log::error(productID + ": the bundle's product " + content.path() + " does not load; it is not granted");
        }
    }
    SetPurchased(true);
}

void IAPBundle::Restore() {
    if (GetProductType() == engine::ProductType::Consumable || Purchased()) return;
    for (const auto& content : products) {
        if (ProductBase* product = content.get()) product->Restore();
    }
    SetPurchased(true);
}

}  // namespace hexring
