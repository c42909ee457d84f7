#pragma once

#include "engine/ref.h"
#include "game/progression/chests/chest_reward_base_so.h"

namespace hexring {

// A prize the last roll gave: its kind and amount.
class ChestRewardResult {
public:
    ChestRewardResult(ChestRewardBaseSo* reward, int count) : reward(reward), count(count) {}

    engine::Ref<ChestRewardBaseSo> reward;
    int count = 0;
};

}  // namespace hexring
