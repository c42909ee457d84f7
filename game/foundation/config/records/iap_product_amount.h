#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"

namespace hexring {

// The amount one product grants.
struct IAPProductAmount {
    std::string productKey;  // the key the amount is stored under
    int productAmount = 0;

    bool operator==(const IAPProductAmount&) const = default;
    static constexpr auto fields() {
        using S = IAPProductAmount;
        return std::make_tuple(engine::field("productKey", &S::productKey),
                               engine::field("productAmount", &S::productAmount));
    }
};

}  // namespace hexring
