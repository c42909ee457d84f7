#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/entity_properties.h"
#include "game/foundation/config/records/placement.h"
#include "game/foundation/config/records/reward_placement.h"

namespace hexring {

// One level-end block field.
struct EntityLevelBased {
    int entityCount = 0;                             // rows
    std::vector<EntityProperties> entityProperties;  // entry r: the blocks of row r; past the end, the last
    std::vector<RewardPlacement> rewardPlacements;   // the bonus rewards by row

    // The first reward of `rowIndex` in the lane `placement`, over every entry of that row in order;
    // false with Reward::Empty when there is none.
    bool TryGetRewardPlacement(int rowIndex, Placement placement, Reward& result) const;

    bool operator==(const EntityLevelBased&) const = default;
    static constexpr auto fields() {
        using S = EntityLevelBased;
        return std::make_tuple(engine::field("entityCount", &S::entityCount),
                               engine::field("entityProperties", &S::entityProperties),
                               engine::field("rewardPlacements", &S::rewardPlacements));
    }
};

}  // namespace hexring
