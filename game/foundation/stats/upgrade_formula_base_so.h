#pragma once

#include <cstdint>

#include "engine/data/asset.h"
#include "game/foundation/stats/price_value_pair.h"

namespace hexring {

// A price and value formula that an upgrade asset reads its levels from.
class UpgradeFormulaBaseSo : public engine::Asset {
public:
    virtual int MaxLevel() const = 0;
    virtual void MaxLevel(int value) = 0;
    // Any level a save may hold, and the one after it.
    virtual PriceValuePair Evaluate(std::int64_t level) const = 0;
    virtual int SkipAdsPrice() const = 0;
    virtual void SkipAdsPrice(int value) = 0;
};

}  // namespace hexring
