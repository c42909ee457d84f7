#pragma once

#include <string>
#include <tuple>

#include "engine/data/asset.h"
#include "engine/data/json_field.h"
#include "game/foundation/config/records/chest_reward_type.h"

namespace hexring {

// One kind of chest prize: what it is called, its card's picture, and what it pays.
class ChestRewardBaseSo : public engine::Asset {
public:
    // The sprite on the prize card.
    std::string Icon;

    static constexpr auto fields() { return std::make_tuple(engine::field("Icon", &ChestRewardBaseSo::Icon)); }

    virtual ChestRewardType chestRewardType() const = 0;
    virtual std::string RewardName() const = 0;
    virtual void GiveReward(int count) = 0;
};

}  // namespace hexring
