/*
 * Answers price and value from a table indexed by level, clamping reads to its ends and stopping
 * upgrades at its last row.
 */
#include "game/foundation/stats/upgrade_data_pair.h"

#include <algorithm>

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<UpgradeDataPair> assetType("UpgradeDataPair");

}  // namespace

PriceValuePair UpgradeDataPair::Row(std::int64_t at) const {
    if (allPairs.empty()) return {};
    const auto last = static_cast<std::int64_t>(allPairs.size()) - 1;
    return allPairs[static_cast<std::size_t>(std::clamp<std::int64_t>(at, 0, last))];
}

// The size turns signed before the subtraction: three rows max out at level 2, and none gives -1.
bool UpgradeDataPair::IsMaxed() const { return level >= static_cast<int>(allPairs.size()) - 1; }

void UpgradeDataPair::Upgrade() {
    if (level >= static_cast<int>(allPairs.size()) - 1) return;
    StepUp();
}

}  // namespace hexring
