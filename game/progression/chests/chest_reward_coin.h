#pragma once

#include "engine/data/asset.h"
#include "game/progression/chests/chest_reward_base_so.h"

namespace hexring {

// Coins: saved at once; the shown balance rises as the coins fly in on the chest screen.
class ChestRewardCoin : public engine::AssetOf<ChestRewardCoin, ChestRewardBaseSo> {
public:
    static constexpr auto fields() { return ChestRewardBaseSo::fields(); }

    ChestRewardType chestRewardType() const override { return ChestRewardType::COIN; }
    std::string RewardName() const override { return "Coin"; }
    void GiveReward(int count) override;
};

}  // namespace hexring
