/*
 * Gives purchase failure reasons a fixed text form, the enumerator's own name.
 */
#include "engine/services/store_listener.h"

namespace engine {

const char* StoreListener::nameOf(PurchaseFailure reason) {
    switch (reason) {
        case PurchaseFailure::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailure::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailure::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailure::UserCancelled: return "UserCancelled";
        case PurchaseFailure::PaymentDeclined: return "PaymentDeclined";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer, so the
    // result is never null.
    return "Unknown";
}

}  // namespace engine
