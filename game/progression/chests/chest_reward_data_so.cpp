/*
 * Keeps won chest ids in first-in, first-out order: new ones go to the back, and peeking and
 * taking use the front. Adding and taking both end in SaveQueue, which logs a failed write instead
 * of passing it on. An empty queue gives an empty id and an error in the log, so ask HasRewards
 * first.
 */
#include "game/progression/chests/chest_reward_data_so.h"

#include "engine/data/asset_types.h"
#include "engine/log.h"
#include "game/foundation/signals/osprel_signals.h"

namespace hexring {
namespace {

const engine::AssetType<ChestRewardDataSo> assetType("ChestRewardDataSo");

}  // namespace

std::string ChestRewardDataSo::PeekReward() const {
    if (chestRewards.empty()) {
        engine::Log::error("No chest is queued to peek at");
        return {};
    }
    return chestRewards.front();
}

std::string ChestRewardDataSo::DequeueReward() {
    if (chestRewards.empty()) {
        engine::Log::error("No chest is queued to take");
        return {};
    }
    // Copied before the erase, which would leave a reference to the front element dangling.
    std::string id = chestRewards.front();
    chestRewards.erase(chestRewards.begin());
    SaveQueue();
    return id;
}

void ChestRewardDataSo::EnqueueReward(const std::string& chestId, const std::string& source) {
    chestRewards.push_back(chestId);
    OsprelSignals::OsprelEvent.raise("chest_collected", {CustomParams("source", source), CustomParams("chest_id", chestId)});
    SaveQueue();
}

// A failed save leaves the queue in memory as it is; the next change tries again.
void ChestRewardDataSo::SaveQueue() {
    try {
        Save();
    } catch (const std::exception& e) {
        engine::Log::error("The chest queue cannot be saved: " + std::string(e.what()));
    }
}

}  // namespace hexring
