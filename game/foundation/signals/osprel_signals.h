#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/signals/event_slot.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/forward_declarations.h"

namespace hexring {

// Analytics, transactions, purchases and the privacy view. The publisher bridge assigns every
// slot whole, once the first scene has loaded; until then raising them reaches nobody.
class OsprelSignals {
public:
    OsprelSignals() = delete;

    // (product, completion): the completion takes true when the purchase is to be granted.
    using PurchaseIAPProductSlot = engine::EventSlot<ProductBase&, const std::function<void(bool)>&>;
    // (level)
    using LogLevelStartedSlot = engine::EventSlot<int>;
    // (level, parameters)
    using LogLevelSucceededSlot = engine::EventSlot<int, const std::vector<CustomParams>&>;
    // (type, parameters): one named analytics event.
    using OsprelEventSlot = engine::EventSlot<const std::string&, const std::vector<CustomParams>&>;
    // (type, amount, finalAmount, source): a saved gain (+amount) or spend (-cost) and the new balance.
    using TransactionSlot = engine::EventSlot<const std::string&, std::int64_t, std::int64_t, const std::string&>;
    using ShowPrivacyPolicySlot = engine::EventSlot<>;

    // The function types the bridge assigns.
    using PurchaseIAPProductDel = PurchaseIAPProductSlot::Handler;
    using LogLevelStartedDel = LogLevelStartedSlot::Handler;
    using LogLevelSucceededDel = LogLevelSucceededSlot::Handler;
    using OsprelEventDel = OsprelEventSlot::Handler;
    using TransactionDel = TransactionSlot::Handler;
    using ShowPrivacyPolicyDel = ShowPrivacyPolicySlot::Handler;

    static inline PurchaseIAPProductSlot PurchaseIAPProduct;
    static inline LogLevelStartedSlot LogLevelStarted;
    static inline LogLevelSucceededSlot LogLevelSucceeded;
    static inline OsprelEventSlot OsprelEvent;
    static inline TransactionSlot Transaction;
    static inline ShowPrivacyPolicySlot ShowPrivacyPolicy;
};

}  // namespace hexring
