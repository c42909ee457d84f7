#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/chest_reward_type.h"

namespace hexring {

// One prize line of a chest.
struct ChestRemoteReward {
    ChestRewardType chestRewardType{};
    int amountMin = 0;  // bounds of the amount rolled
    int amountMax = 0;
    float probability = 0.0f;  // chance that the line pays

    bool operator==(const ChestRemoteReward&) const = default;
    static constexpr auto fields() {
        using S = ChestRemoteReward;
        return std::make_tuple(engine::field("chestRewardType", &S::chestRewardType),
                               engine::field("amountMin", &S::amountMin), engine::field("amountMax", &S::amountMax),
                               engine::field("probability", &S::probability));
    }
};

}  // namespace hexring
