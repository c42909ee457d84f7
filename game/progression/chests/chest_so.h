#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/asset.h"
#include "engine/data/json_field.h"
#include "game/foundation/config/records/chest_type.h"
#include "game/progression/chests/chest_reward_property.h"
#include "game/progression/chests/chest_reward_result.h"

namespace hexring {

// A chest kind: its id, its rarity and its prize lines. Edited ones are assets; remote ones are
// built at run time.
class ChestSo : public engine::AssetOf<ChestSo> {
public:
    std::string chestId;
    std::string chestVisualName;
    ChestType chestType = ChestType::NONE;
    std::vector<ChestRewardProperty> rewards;
    // The last roll.
    std::vector<ChestRewardResult> RewardResults;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("chestId", &ChestSo::chestId),
                               engine::field("chestVisualName", &ChestSo::chestVisualName),
                               engine::field("chestType", &ChestSo::chestType), engine::field("rewards", &ChestSo::rewards));
    }

    // Each line on its own: a line at 0.9 or more always pays, any other when the first draw is at
    // most its chance; the amount is ceil(x + r2 * (y - x)). Draws come from the engine's random.
    std::vector<ChestRewardResult> RollRewards();
    // The same with the draws, each in [0, 1], taken from `draw`.
    std::vector<ChestRewardResult> RollRewards(const std::function<float()>& draw);

    static constexpr float SurePayProbability = 0.9f;
};

}  // namespace hexring
