#include "game/foundation/config/assets/upgrade_formula_remote_config.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/data/asset_types.h"
#include "game/foundation/config/remote_config_container.h"

namespace hexring {
namespace {

const engine::AssetType<UpgradeFormulaRemoteConfig> assetType("UpgradeFormulaRemoteConfig");

using Price = std::int64_t;
constexpr Price maxPrice = std::numeric_limits<Price>::max();
constexpr Price minPrice = std::numeric_limits<Price>::min();

Price saturatingAdd(Price a, Price b) {
    Price out = 0;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? maxPrice : minPrice;
}

Price saturatingSub(Price a, Price b) {
    Price out = 0;
    if (!__builtin_sub_overflow(a, b, &out)) return out;
    return b < 0 ? maxPrice : minPrice;
}

Price saturatingMul(Price a, Price b) {
    Price out = 0;
    if (!__builtin_mul_overflow(a, b, &out)) return out;
    return (a < 0) == (b < 0) ? maxPrice : minPrice;
}

// The row whose value a level past the table takes. Row 0 never repeats; with one row there is
// nothing else to repeat.
std::size_t repeatedRow(int n, bool looped, int level) {
    return static_cast<std::size_t>(looped ? std::min(std::max(level % n, 1), n - 1) : n - 1);
}

PriceValuePair rowOf(const std::vector<PriceValuePair>& rows, bool looped, int level) {
    const int n = static_cast<int>(rows.size());
    if (n == 0) return {};
    level = std::max(level, 0);
    if (level < n) return rows[static_cast<std::size_t>(level)];

    const PriceValuePair& lastRow = rows.back();
    const Price step = n >= 2 ? saturatingSub(lastRow.price, rows[rows.size() - 2].price) : 0;
    const Price price = saturatingAdd(lastRow.price, saturatingMul(step, Price{level} - n + 1));
    return {price, rows[repeatedRow(n, looped, level)].value};
}

}  // namespace

UpgradeFormulaProperties UpgradeFormulaRemoteConfig::RemoteProperties() const {
    UpgradeFormulaProperties resolved;
    if (RemoteConfigContainer::TryGetValue(remoteConfigKey, resolved)) return resolved;
    return defaultProperties;
}

PriceValuePair UpgradeFormulaRemoteConfig::SingleEvaluate(int level) const {
    return rowOf(RemoteProperties().priceValuePairs, loopedValue, level);
}

PriceValuePair UpgradeFormulaRemoteConfig::Evaluate(int level) const {
    const UpgradeFormulaProperties properties = RemoteProperties();
    const auto& rows = properties.priceValuePairs;
    level = std::max(level, 0);
    const int n = static_cast<int>(rows.size());
    float value = 0.0f;
    for (int k = 0; k <= level && n > 0; ++k) {
        value += rows[k < n ? static_cast<std::size_t>(k) : repeatedRow(n, loopedValue, k)].value;
    }
    return {rowOf(rows, loopedValue, level).price, value};
}

}  // namespace hexring
