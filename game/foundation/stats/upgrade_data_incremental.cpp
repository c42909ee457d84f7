/*
 * Prices and values an upgrade by reading two curves at a level, the price cut to a whole number.
 * The current, next and previous queries differ just in the level they hand to At, and Upgrade
 * steps the level unless a positive maxLevel is reached.
 */
#include "game/foundation/stats/upgrade_data_incremental.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<UpgradeDataIncremental> assetType("UpgradeDataIncremental");

std::int64_t truncatedPrice(float price) {
    // NaN fails both limit comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(price)) return 0;
    // 2^63 as a float; a float at or past it does not convert.
    constexpr float limit = 9223372036854775808.0f;
    if (price >= limit) return INT64_MAX;
    if (price <= -limit) return INT64_MIN;
    // Towards zero: 12.9 becomes 12 and -12.9 becomes -12.
    return static_cast<std::int64_t>(std::trunc(price));
}

}  // namespace

PriceValuePair UpgradeDataIncremental::At(std::int64_t at) const {
    const auto t = static_cast<float>(at);
    return {truncatedPrice(priceCurve.evaluate(t)), valueCurve.evaluate(t)};
}

bool UpgradeDataIncremental::IsMaxed() const { return maxLevel > 0 && level >= maxLevel; }

PriceValuePair UpgradeDataIncremental::GetCurrentPriceValue() const { return At(level); }

PriceValuePair UpgradeDataIncremental::GetNextPriceValue() const { return At(NextLevel()); }

PriceValuePair UpgradeDataIncremental::GetPreviousPriceValue() const {
    // A previous level below 0 reads the curves at 0.
    return At(std::max<std::int64_t>(PreviousLevel(), 0));
}

void UpgradeDataIncremental::Upgrade() {
    if (maxLevel > 0 && level >= maxLevel) return;
    StepUp();
}

}  // namespace hexring
