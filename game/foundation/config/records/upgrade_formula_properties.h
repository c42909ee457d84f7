#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/stats/price_value_pair.h"

namespace hexring {

// A formula's table as remote configuration sends it. Its member names are the document's.
struct UpgradeFormulaProperties {
    std::vector<PriceValuePair> priceValuePairs;
    int maxLevel = 0;  // 0 or less: no maximum
    int skipAdsPrice = 0;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("priceValuePairs", &UpgradeFormulaProperties::priceValuePairs),
                               engine::field("maxLevel", &UpgradeFormulaProperties::maxLevel),
                               engine::field("skipAdsPrice", &UpgradeFormulaProperties::skipAdsPrice));
    }
    bool operator==(const UpgradeFormulaProperties&) const = default;
};

}  // namespace hexring
