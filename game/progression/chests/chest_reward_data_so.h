#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "core/auto_save_s.h"
#include "engine/data/asset.h"
#include "engine/data/json_field.h"

namespace hexring {

// The saved queue of won chests, oldest first. Every change is saved at once.
class ChestRewardDataSo : public engine::AssetOf<ChestRewardDataSo, kelvaro::AutoSaveS> {
public:
    std::vector<std::string> chestRewards;

    static constexpr auto fields() {
        return engine::fieldsOf(kelvaro::AutoSaveS::fields(),
                                std::make_tuple(engine::field("chestRewards", &ChestRewardDataSo::chestRewards,
                                                              engine::RuntimeData)));
    }

    bool HasRewards() const { return !chestRewards.empty(); }
    // The oldest id; empty when the queue is.
    std::string PeekReward() const;
    std::string DequeueReward();
    void EnqueueReward(const std::string& chestId, const std::string& source);

private:
    void SaveQueue();
};

}  // namespace hexring
