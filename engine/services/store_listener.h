#pragma once

#include <string>

#include "engine/services/store_product.h"

namespace engine {

// What the store purchase service reports to the game, on the main thread.
class StoreListener {
public:
    enum class InitFailure { PurchasingUnavailable, NoProductsAvailable };
    enum class PurchaseFailure { PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, UserCancelled,
                                 PaymentDeclined };
    // Whether a completed purchase is settled, or stays with the store to be replayed later.
    enum class Answer { Complete, Pending };

    virtual ~StoreListener() = default;

    virtual void onInitialized() = 0;
    virtual void onInitializeFailed(InitFailure reason, const std::string& message) = 0;
    virtual Answer onPurchaseCompleted(const StoreProduct& product) = 0;
    // `product` carries only its id when the store does not sell it.
    virtual void onPurchaseFailed(const StoreProduct& product, PurchaseFailure reason, const std::string& message) = 0;

    static const char* nameOf(PurchaseFailure reason);
};

}  // namespace engine
