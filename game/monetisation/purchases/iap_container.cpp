/*
 * Loads the product assets at start-up and passes restored store products on to them. Init fills
 * the list and subscribes the handler, so it has to run before a restore is reported.
 */
#include "game/monetisation/purchases/iap_container.h"

#include "engine/engine.h"
#include "engine/scene/startup_hooks.h"
#include "game/monetisation/purchases/product_catalogue.h"

namespace hexring {
namespace {

const engine::StartupHook initHook(engine::StartupPhase::AfterAssembliesLoaded, "IAPContainer.Init", &IAPContainer::Init);

std::vector<engine::Ref<ProductBase>> productsUnder(const char* folder) {
    std::vector<engine::Ref<ProductBase>> out;
    for (ProductBase* product : engine::Engine::current().resources().loadAll<ProductBase>(folder)) out.emplace_back(*product);
    return out;
}

}  // namespace

void IAPContainer::Init() {
    _allProducts = productsUnder(ProductsFolder);
    ProductCatalogue::PurchasesRestored.add(&IAPContainer::PurchasesRestored);
}

void IAPContainer::PurchasesRestored(const std::vector<CatalogueProduct>& products) {
    for (const auto& owned : products) {
        for (const auto& entry : _allProducts) {
            ProductBase* product = entry.get();
            // A reference may come back null, so it is tested before its id is read.
            if (!product || product->productID != owned.id) continue;
            product->Restore();
            // Stops at the first match, so a second asset with the same id is not restored as
            // well.
            break;
        }
    }
}

std::vector<engine::Ref<ProductBase>> IAPContainer::GetSpellUnlockProducts() { return productsUnder(SpellUnlocksFolder); }

}  // namespace hexring
