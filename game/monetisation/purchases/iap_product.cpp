/*
 * Grants a single product through SetPurchased, either at once or when the store reports success.
 */
#include "game/monetisation/purchases/iap_product.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<IAPProduct> assetType("IAPProduct");

}  // namespace

bool IAPProduct::TryGetRenderObject(engine::AssetRef<engine::Template>& renderTemplate) const {
    // Written even when the result is false, so the caller's old value is lost.
    renderTemplate = renderObject;
    return !renderObject.empty();
}

void IAPProduct::Purchase(bool withoutCallbacks, IAPSourceEnum source) {
    if (Owned()) return;
    if (withoutCallbacks) {
        SetPurchased(true);
        return;
    }
    RequestPurchase(source, [](ProductBase& product) { product.SetPurchased(true); });
}

void IAPProduct::Restore() {
    // The saved flag makes a repeated restore harmless: the second finds it set and grants
    // nothing.
    if (GetProductType() != engine::ProductType::Consumable && !Purchased()) SetPurchased(true);
}

}  // namespace hexring
