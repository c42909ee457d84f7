#pragma once

#include <tuple>

#include "engine/data/asset_ref.h"
#include "engine/data/json_field.h"
#include "engine/math/vector2_int.h"
#include "game/progression/chests/chest_reward_base_so.h"

namespace hexring {

// One prize line of a chest: its chance, its prize kind and the amount's bounds (x least, y most).
struct ChestRewardProperty {
    float probability = 0.0f;
    engine::AssetRef<ChestRewardBaseSo> chestReward;
    engine::Vector2Int minMaxCount;

    static constexpr auto fields() {
        using S = ChestRewardProperty;
        return std::make_tuple(engine::field("probability", &S::probability), engine::field("chestReward", &S::chestReward),
                               engine::field("minMaxCount", &S::minMaxCount));
    }
};

}  // namespace hexring
