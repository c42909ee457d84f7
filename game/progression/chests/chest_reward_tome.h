#pragma once

#include "engine/data/asset.h"
#include "game/progression/chests/chest_reward_base_so.h"

namespace hexring {

// Tomes: saved at once; the counter rises as the tomes fly in on the chest screen.
class ChestRewardTome : public engine::AssetOf<ChestRewardTome, ChestRewardBaseSo> {
public:
    static constexpr auto fields() { return ChestRewardBaseSo::fields(); }

    ChestRewardType chestRewardType() const override { return ChestRewardType::TOME; }
    std::string RewardName() const override { return "Tome"; }
    void GiveReward(int count) override;
};

}  // namespace hexring
