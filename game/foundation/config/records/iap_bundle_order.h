#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"

namespace hexring {

// The store position of one bundle's card.
struct IAPBundleOrder {
    std::string bundleKey;  // the key the order is stored under
    int order = 0;          // position key in the store

    bool operator==(const IAPBundleOrder&) const = default;
    static constexpr auto fields() {
        using S = IAPBundleOrder;
        return std::make_tuple(engine::field("bundleKey", &S::bundleKey), engine::field("order", &S::order));
    }
};

}  // namespace hexring
