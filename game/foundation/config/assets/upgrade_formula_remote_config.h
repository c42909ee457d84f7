#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/upgrade_formula_properties.h"
#include "game/foundation/config/remote_config_asset.h"
#include "game/foundation/stats/upgrade_formula_base_so.h"

namespace hexring {

// A formula fed by remote configuration: a table of rows, extended past its last row with the
// last price step, whose value at a level is the sum of the row values up to it.
//
// A table of fewer than two rows answers from what it has: none is price 0 and value 0; one row
// repeats itself. Prices saturate at the 64-bit limits instead of wrapping.
class UpgradeFormulaRemoteConfig
    : public RemoteConfigAsset<UpgradeFormulaRemoteConfig, UpgradeFormulaProperties, UpgradeFormulaBaseSo> {
public:
    // Past the table the value increments repeat rows 1 to n - 1 instead of holding the last one.
    bool loopedValue = false;

    static constexpr auto fields() {
        using S = UpgradeFormulaRemoteConfig;
        const auto [key, defaults] = remoteConfigFields();
        return std::make_tuple(key, engine::field("loopedValue", &S::loopedValue), defaults);
    }

    int MaxLevel() const override { return RemoteProperties().maxLevel; }
    void MaxLevel(int) override {}
    int SkipAdsPrice() const override { return RemoteProperties().skipAdsPrice; }
    void SkipAdsPrice(int) override {}

    // The row of one level: its price and its value increment. A negative level reads as 0.
    PriceValuePair SingleEvaluate(std::int64_t level) const;
    // The level's price, and its value: the increments of levels 0 to `level` summed.
    PriceValuePair Evaluate(std::int64_t level) const override;
};

}  // namespace hexring
