#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/iap_bundle_order.h"
#include "game/foundation/config/records/iap_product_amount.h"

namespace hexring {

// Store order of bundles, product amounts and the coin popup's bundles. The amounts and
// orders are stored by their own keys; the coin bundle ids always come from the asset.
struct IAPProductProperties {
    std::vector<IAPBundleOrder> bundleOrders;
    std::vector<IAPProductAmount> productAmounts;
    std::vector<int> coinBundleIds;  // entry i: the coin product shown on card i of the coin popup

    bool operator==(const IAPProductProperties&) const = default;
    static constexpr auto fields() {
        using S = IAPProductProperties;
        return std::make_tuple(engine::field("bundleOrders", &S::bundleOrders),
                               engine::field("productAmounts", &S::productAmounts),
                               engine::field("coinBundleIds", &S::coinBundleIds));
    }
};

}  // namespace hexring
