#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/store_listener.h"
#include "engine/services/store_product.h"
#include "engine/signals/event_slot.h"
#include "engine/tasks/task.h"
#include "game/monetisation/purchases/catalogue_product.h"
#include "game/monetisation/purchases/purchase_event.h"
#include "game/monetisation/purchases/purchase_progress.h"

namespace hexring {

// The store front over the engine's purchase service: starts it once, caches the price texts,
// buys one product at a time by catalogue id and restores what the account owns. It knows
// products by id only; the product assets and the publisher bridge sit on top of it.
class PurchaseManager {
public:
    PurchaseManager() = delete;

    static constexpr const char* _pricePrefix = "iap_price_";
    static constexpr const char* _androidPurchaseRestored = "android_restored";

    // Start-up hook of subsystem registration.
    static void Register();
    static engine::Task<> InitAfterSceneLoad(std::any value);
    // Starts the store once per process, `delayFrames` frames from now. `initServices` is unused.
    static engine::Task<> Initialize(int delayFrames, bool initServices);

    static bool IsInitialized() { return _isInitialized; }
    static PurchaseProgress purchaseProgress() { return _purchaseProgress; }
    // Shows the loading canvas while Busy and hides it when Available.
    static void setPurchaseProgress(PurchaseProgress value);

    static std::optional<CatalogueProduct> GetProductData(const std::string& id);
    // The live price text once ready; before that the one cached at the last launch.
    static std::string GetPrice(const std::string& productId, bool& ok);
    static std::string GetPrice(const std::string& productId);

    // Reports the result once to `callback`; before the store is ready it only logs.
    static void BuyProduct(const std::string& productId, PurchaseEvent callback);
    static void RestorePurchaseIOS();
    // Only the iPhone player restores on request; elsewhere this does nothing.
    static void RestorePurchase(std::function<void(const std::vector<CatalogueProduct>&)> callback);
    // Once per device, from the ready report: the owned products go to the restore report.
    static void AutoRestoreAndroid(const std::vector<CatalogueProduct>& products);

    static CatalogueProduct ToCatalogueProduct(const engine::StoreProduct& product);

    static inline engine::EventSlot<> OnStoreInitialized;
    // After every purchase result, matched or not.
    static inline engine::EventSlot<bool, const std::optional<CatalogueProduct>&> OnProductPurchased;

    static int initStep() { return _initStep; }
    // What the store reports to; none until initialisation starts the store.
    static std::shared_ptr<engine::StoreListener> listener();

private:
    class Listener;

    // The product assets read the store through this seam.
    static void ProvideCatalogue();
    static void OnInitialized();
    static bool OnPurchaseCompleted(const engine::StoreProduct& product);
    static void OnPurchaseFailed(const engine::StoreProduct& product, const std::string& reason);
    // Takes the callback of the purchase in flight, leaving the empty slot.
    static PurchaseEvent TakePending();
    // A completion the purchase in flight did not ask for still pays for something.
    static void GrantUnasked(const CatalogueProduct& product);

    static inline std::shared_ptr<Listener> _instance;
    static inline bool _isInitialized = false;
    static inline PurchaseProgress _purchaseProgress = PurchaseProgress::None;
    static inline PurchaseEvent _OnProductPurchased;
    // The id BuyProduct asked the store for; none while nothing is in flight.
    static inline std::optional<std::string> _inFlightId;
    static inline bool _restoreStarted = false;
    static inline std::vector<CatalogueProduct> _restoredProducts;
    static inline int _initStep = -1;
};

}  // namespace hexring
