#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/level_end_hex_reward_type.h"
#include "game/foundation/config/records/placement.h"

namespace hexring {

// A bonus level-end block's reward.
struct Reward {
    Placement side{};  // the lane of the block
    LevelEndHexRewardType levelEndHexRewardType{};
    std::string chestId;  // the chest queued when it pays a chest
    int tomeCount = 0;    // tomes paid when it pays tomes

    // No bonus reward: centre lane, coins, no chest, no tomes.
    static const Reward Empty;

    bool operator==(const Reward&) const = default;
    static constexpr auto fields() {
        using S = Reward;
        return std::make_tuple(engine::field("side", &S::side),
                               engine::field("levelEndHexRewardType", &S::levelEndHexRewardType),
                               engine::field("chestId", &S::chestId), engine::field("tomeCount", &S::tomeCount));
    }
};

inline const Reward Reward::Empty{Placement::CENTER, LevelEndHexRewardType::DEFAULT, {}, 0};

}  // namespace hexring
