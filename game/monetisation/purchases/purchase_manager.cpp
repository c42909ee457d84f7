/*
 * Connects the game to the store: it starts the service, answers catalogue look-ups, sends
 * purchases and handles the reports that come back. Register schedules InitAfterSceneLoad, which
 * launches Initialize unless the settings ask for a manual start; from then on the store calls in
 * through Listener. BuyProduct keeps one callback and one id in flight, and TakePending releases
 * them when an answer arrives. _isInitialized gates look-ups, buying and restoring, while the
 * purchase progress switches the loading canvas.
 */
#include "game/monetisation/purchases/purchase_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/device_prefs.h"
#include "core/ext_task.h"
#include "core/kelvaro_settings.h"
#include "core/varo_app.h"
#include "core/view_core.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/startup_hooks.h"
#include "engine/services/store_service.h"
#include "engine/ui/canvas.h"
#include "game/monetisation/purchases/iap_container.h"
#include "game/monetisation/purchases/iap_source_enum.h"
#include "game/monetisation/purchases/product_catalogue.h"
#include "game/run/combat/item_factory.h"

namespace hexring {
namespace {

constexpr int androidTarget = 11;
constexpr int iPhoneTarget = 8;

const engine::StartupHook registerHook(engine::StartupPhase::SubsystemRegistration, "PurchaseManager.Register",
                                       &PurchaseManager::Register);

engine::Engine& e() { return engine::Engine::current(); }

void showLoadingCanvas(bool shown) {
    if (engine::Canvas* canvas = ItemFactory::LoadingCanvas()) canvas->setEnabled(shown);
}

}  // namespace

// Forwards the store's callbacks to the static handlers of PurchaseManager, which therefore needs
// no instance of its own.
class PurchaseManager::Listener : public engine::StoreListener {
public:
    void onInitialized() override { PurchaseManager::OnInitialized(); }
    // A store that does not start leaves the game without one for this run.
    void onInitializeFailed(InitFailure, const std::string&) override {}
    Answer onPurchaseCompleted(const engine::StoreProduct& product) override {
        // Complete is answered after the handler has saved the preferences, since the store may
        // then drop the purchase.
        return PurchaseManager::OnPurchaseCompleted(product) ? Answer::Complete : Answer::Pending;
    }
    void onPurchaseFailed(const engine::StoreProduct& product, PurchaseFailure reason, const std::string&) override {
        PurchaseManager::OnPurchaseFailed(product, nameOf(reason));
    }
};

std::shared_ptr<engine::StoreListener> PurchaseManager::listener() { return _instance; }

void PurchaseManager::ProvideCatalogue() { ProductCatalogue::GetProductData.assign(&PurchaseManager::GetProductData); }

void PurchaseManager::Register() {
    // Assigned this early so that look-ups made before the store starts already reach
    // GetProductData, which then answers with none.
    ProvideCatalogue();
    kelvaro::VaroApp::InitAfterSceneLoad.Register(true, &PurchaseManager::InitAfterSceneLoad, kelvaro::ViewCore::ConstClient,
                                                  1, false);
}

engine::Task<> PurchaseManager::InitAfterSceneLoad(std::any) {
    const kelvaro::KelvaroSettings* settings = kelvaro::KelvaroSettings::ins();
    // Missing settings count as an automatic start. Initialize is not awaited, so its 30 frames of
    // delay do not hold up this hook.
    if (!settings || !settings->ManualPurchaseManagerInit) kelvaro::ExtTask::NoWait(Initialize(30, false));
    co_await kelvaro::ExtTask::WaitInstant();
}

engine::Task<> PurchaseManager::Initialize(int delayFrames, bool) {
    co_await kelvaro::ExtTask::WaitFrames(delayFrames, 1);
    // Tested after the wait, so when two calls overlap the later one stops here and the store is
    // initialised once.
    if (_initStep > 0) co_return;
    _initStep = 1;
    const kelvaro::KelvaroSettings* settings = kelvaro::KelvaroSettings::ins();
    if (!settings || settings->Products.empty()) co_return;
    // Copied before the yield: the settings asset may be reloaded meanwhile.
    std::vector<engine::StoreService::Definition> definitions;
    for (const kelvaro::ProductData& data : settings->Products) definitions.push_back({data.ProductID, data.ProductType});
    co_await kelvaro::ExtTask::WaitFrames(1);
    ProvideCatalogue();
    _instance = std::make_shared<Listener>();
    e().store().initialize(_instance, std::move(definitions));
}

// None leaves the canvas as it is, and a value outside the three throws before it is stored.
void PurchaseManager::setPurchaseProgress(PurchaseProgress value) {
    switch (value) {
        case PurchaseProgress::None: _purchaseProgress = value; break;
        case PurchaseProgress::Available:
            _purchaseProgress = value;
            showLoadingCanvas(false);
            break;
        case PurchaseProgress::Busy:
            _purchaseProgress = value;
            showLoadingCanvas(true);
            break;
        default: throw std::out_of_range("value");
    }
}

CatalogueProduct PurchaseManager::ToCatalogueProduct(const engine::StoreProduct& product) {
    CatalogueProduct out{product.id, product.type, product.priceText, {}, product.isoCode, product.owned};
    // A price that does not parse leaves the default value in place; priceText is carried over
    // either way.
    if (const auto price = Decimal::Parse(product.price)) out.price = *price;
    return out;
}

void PurchaseManager::OnInitialized() {
    _initStep = 2;
    std::vector<CatalogueProduct> products;
    for (const engine::StoreProduct& product : e().store().products()) {
        // Kept in preferences so that GetPrice has a text to show in a later run before the store
        // is ready.
        e().preferences().setString(_pricePrefix + product.id, product.priceText);
        products.push_back(ToCatalogueProduct(product));
    }
    // Must be set before the restore below. Restoring asks GetProductType, and while this is false
    // each product would read as a consumable and be skipped.
    _isInitialized = true;
    OnStoreInitialized.raise();
    AutoRestoreAndroid(products);
    setPurchaseProgress(PurchaseProgress::Available);
}

void PurchaseManager::AutoRestoreAndroid(const std::vector<CatalogueProduct>& products) {
    if (kelvaro::VaroApp::platformTarget() != androidTarget || kelvaro::DevicePrefs::HasKey(_androidPurchaseRestored)) return;
    std::vector<CatalogueProduct> owned;
    std::copy_if(products.begin(), products.end(), std::back_inserter(owned), [](const CatalogueProduct& p) { return p.owned; });
    if (!owned.empty()) ProductCatalogue::PurchasesRestored.raise(owned);
    // Marked even when nothing was owned, so the automatic restore runs once: if 2 of 5 products
    // are owned, the first start reports those 2 and later starts return at the top.
    kelvaro::DevicePrefs::SetString(_androidPurchaseRestored, "1");
}

std::optional<CatalogueProduct> PurchaseManager::GetProductData(const std::string& id) {
    if (!_isInitialized) {
        engine::Log::error("PurchaseManager not initialized!");
        return std::nullopt;
    }
    if (const engine::StoreProduct* product = e().store().product(id)) return ToCatalogueProduct(*product);
    engine::Log::warning("Product does not exist! - " + id);
    return std::nullopt;
}

// Before the store is ready the saved text is returned, and ok tells whether there was one.
// Afterwards the live text counts alone: a product the store lacks gives an empty text and false,
// even if a price was saved.
std::string PurchaseManager::GetPrice(const std::string& productId, bool& ok) {
    ok = true;
    const std::string cached = e().preferences().getString(_pricePrefix + productId, "");
    if (!_isInitialized) {
        ok = !cached.empty();
        return cached;
    }
    if (const auto product = GetProductData(productId)) return product->priceText;
    ok = false;
    return "";
}

std::string PurchaseManager::GetPrice(const std::string& productId) {
    bool ok = false;
    return GetPrice(productId, ok);
}

void PurchaseManager::BuyProduct(const std::string& productId, PurchaseEvent callback) {
    if (!_isInitialized) {
        engine::Log::error("Purchase Manager not Initialized!");
        return;
    }
    setPurchaseProgress(PurchaseProgress::Busy);
    _OnProductPurchased = std::move(callback);
    if (GetProductData(productId)) {
        // Set before the store is asked, so that an answer arriving during the call is still
        // matched to this purchase.
        _inFlightId = productId;
        e().store().purchase(productId);
        return;
    }
    if (PurchaseEvent pending = TakePending()) pending(false, std::nullopt);
    setPurchaseProgress(PurchaseProgress::Available);
}

PurchaseEvent PurchaseManager::TakePending() {
    PurchaseEvent pending = std::move(_OnProductPurchased);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly. Clearing
    // callback and id before the caller runs the callback also means it runs once at most.
    _OnProductPurchased = nullptr;
    _inFlightId.reset();
    return pending;
}

// Serves completions that no callback waits for. The first asset with the id is purchased without
// the store and without the analytics event.
void PurchaseManager::GrantUnasked(const CatalogueProduct& product) {
    for (const auto& entry : IAPContainer::AllProducts()) {
        ProductBase* asset = entry.get();
        if (!asset || asset->productID != product.id) continue;
        // A non-consumable already bought skips itself.
        asset->Purchase(true, IAPSourceEnum::None);
        return;
    }
    engine::Log::error("The store completed " + product.id + ", which no product asset sells: nothing is granted");
}

bool PurchaseManager::OnPurchaseCompleted(const engine::StoreProduct& reported) {
    const CatalogueProduct product = ToCatalogueProduct(reported);
    // False when nothing is in flight. With "a" in flight and "b" reported, "b" is granted on its
    // own while "a" keeps its callback and the loading canvas.
    const bool asked = _inFlightId == product.id;
    if (asked) {
        if (PurchaseEvent pending = TakePending()) pending(true, product);
    } else {
        // A replay, or another product than the one in flight: that purchase keeps waiting.
        engine::Log::warning("The store completed " + product.id + ", which was not asked for; granted on its own");
        GrantUnasked(product);
    }
    OnProductPurchased.raise(true, product);
    // During a restore, completions are also gathered here for the report in RestorePurchase.
    if (_restoreStarted) _restoredProducts.push_back(product);
    if (asked) setPurchaseProgress(PurchaseProgress::Available);
    // The grant must be on disk before the store forgets the purchase.
    e().preferences().save();
    return true;
}

void PurchaseManager::OnPurchaseFailed(const engine::StoreProduct& reported, const std::string& reason) {
    engine::Log::error("Purchase failed: " + reported.id + " Reason: " + reason);
    std::optional<CatalogueProduct> product;
    if (!reported.id.empty()) product = ToCatalogueProduct(reported);
    // A failure without an id is put down to the purchase in flight. With "a" in flight, an empty
    // id or "a" ends it and "b" does not; with nothing in flight this is false.
    const bool forInFlight = _inFlightId && (reported.id.empty() || *_inFlightId == reported.id);
    if (!forInFlight) {
        engine::Log::warning("The failure of " + reported.id + " is not the purchase in flight's; that one keeps waiting");
        OnProductPurchased.raise(false, product);
        return;
    }
    if (PurchaseEvent pending = TakePending()) pending(false, product);
    OnProductPurchased.raise(false, product);
    setPurchaseProgress(PurchaseProgress::Available);
}

void PurchaseManager::RestorePurchaseIOS() { RestorePurchase(&IAPContainer::PurchasesRestored); }

void PurchaseManager::RestorePurchase(std::function<void(const std::vector<CatalogueProduct>&)> callback) {
    if (!_isInitialized || kelvaro::VaroApp::platformTarget() != iPhoneTarget) return;
    _restoreStarted = true;
    _restoredProducts.clear();
    e().store().restoreTransactions([callback = std::move(callback)](bool ok, const std::string& message) {
        engine::Log::info(std::string("IAP: Restore Completed:") + (ok ? "True" : "False") + ":Count=>" +
                          std::to_string(_restoredProducts.size()) + "Message: " + message);
        _restoreStarted = false;
        // Copied because a callback that starts another restore would clear the shared list while
        // it is being reported.
        const std::vector<CatalogueProduct> restored = _restoredProducts;
        if (callback) callback(restored);
        // After RestorePurchaseIOS the container receives the list twice, as callback and as
        // subscriber. The second pass finds the purchased flags set and grants nothing more.
        ProductCatalogue::PurchasesRestored.raise(restored);
    });
}

}  // namespace hexring
