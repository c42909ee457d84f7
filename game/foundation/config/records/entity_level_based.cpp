/*
 * Finds a row's reward for one lane with two nested linear scans that stop at the first match.
 */
#include "game/foundation/config/records/entity_level_based.h"

namespace hexring {

bool EntityLevelBased::TryGetRewardPlacement(int rowIndex, Placement placement, Reward& result) const {
    for (const auto& row : rewardPlacements) {
        // Skips instead of stopping, because several entries may share a row index.
        if (row.rowIndex != rowIndex) continue;
        for (const auto& reward : row.rewards) {
            if (reward.side == placement) {
                result = reward;
                return true;
            }
        }
    }
    // Overwrites what the caller passed in, so a miss leaves no stale reward.
    result = Reward::Empty;
    return false;
}

}  // namespace hexring
