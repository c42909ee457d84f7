#include "game/foundation/config/assets/upgrade_formula_remote_config.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/data/asset_types.h"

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
std::size_t repeatedRow(std::int64_t n, bool looped, std::int64_t level) {
    return static_cast<std::size_t>(looped ? std::min(std::max(level % n, std::int64_t{1}), n - 1) : n - 1);
}

PriceValuePair rowOf(const std::vector<PriceValuePair>& rows, bool looped, std::int64_t level) {
    const auto n = static_cast<std::int64_t>(rows.size());
    if (n == 0) return {};
    level = std::max<std::int64_t>(level, 0);
    if (level < n) return rows[static_cast<std::size_t>(level)];

    const PriceValuePair& lastRow = rows.back();
    const Price step = n >= 2 ? saturatingSub(lastRow.price, rows[rows.size() - 2].price) : 0;
    const Price price = saturatingAdd(lastRow.price, saturatingMul(step, level - n + 1));
    return {price, rows[repeatedRow(n, looped, level)].value};
}

// The increments of levels 0 to `level`, with no step per level past the table: whole turns of
// the repeated rows are multiplied out. A sum beyond a float's range stops at its largest value.
float summedValue(const std::vector<PriceValuePair>& rows, bool looped, std::int64_t level) {
    const auto n = static_cast<std::int64_t>(rows.size());
    if (n == 0) return 0.0f;
    float inTable = 0.0f;
    for (std::int64_t k = 0; k <= std::min(level, n - 1); ++k) inTable += rows[static_cast<std::size_t>(k)].value;
    const std::int64_t past = level - (n - 1);
    if (past <= 0) return inTable;

    // Level n + j repeats the row of j.
    double turn = 0.0;
    for (std::int64_t j = 0; j < n; ++j) turn += rows[repeatedRow(n, looped, j)].value;
    double sum = static_cast<double>(inTable) + static_cast<double>(past / n) * turn;
    for (std::int64_t j = 0; j < past % n; ++j) sum += rows[repeatedRow(n, looped, j)].value;
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(sum, -largest, largest));
}

}  // namespace

PriceValuePair UpgradeFormulaRemoteConfig::SingleEvaluate(std::int64_t level) const {
    return rowOf(RemoteProperties().priceValuePairs, loopedValue, level);
}

PriceValuePair UpgradeFormulaRemoteConfig::Evaluate(std::int64_t level) const {
    const UpgradeFormulaProperties properties = RemoteProperties();
    level = std::max<std::int64_t>(level, 0);
    return {rowOf(properties.priceValuePairs, loopedValue, level).price,
            summedValue(properties.priceValuePairs, loopedValue, level)};
}

}  // namespace hexring
