#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/data/asset.h"
#include "game/foundation/stats/price_value_pair.h"
#include "game/foundation/stats/upgrade_data_base.h"

namespace hexring {

// An upgrade with one editor row per level. A saved level past the rows (a table shortened since)
// reads the last row; an empty table answers price 0 and value 0 and is always maxed.
class UpgradeDataPair : public engine::AssetOf<UpgradeDataPair, UpgradeDataBase> {
public:
    std::vector<PriceValuePair> allPairs;

    static constexpr auto fields() {
        return engine::fieldsOf(UpgradeDataBase::fields(),
                                std::make_tuple(engine::field("allPairs", &UpgradeDataPair::allPairs)));
    }

    bool IsMaxed() const override;
    PriceValuePair GetCurrentPriceValue() const override { return Row(level); }
    PriceValuePair GetNextPriceValue() const override { return Row(NextLevel()); }
    PriceValuePair GetPreviousPriceValue() const override { return Row(PreviousLevel()); }
    int GetSkipAdsPrice() const override { return 0; }
    void Upgrade() override;

    // The row at `at` clamped to the table.
    PriceValuePair Row(std::int64_t at) const;
};

}  // namespace hexring
