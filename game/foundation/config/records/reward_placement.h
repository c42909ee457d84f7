/*
 * Groups bonus rewards under a row index; each Reward carries its own lane, so one row can hold
 * several.
 */
#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/reward.h"

namespace hexring {

// The bonus rewards of one row.
struct RewardPlacement {
    // A default-built record means row 0 with no rewards.
    int rowIndex = 0;
    std::vector<Reward> rewards;

    bool operator==(const RewardPlacement&) const = default;
    static constexpr auto fields() {
        using S = RewardPlacement;
        return std::make_tuple(engine::field("rowIndex", &S::rowIndex), engine::field("rewards", &S::rewards));
    }
};

}  // namespace hexring
