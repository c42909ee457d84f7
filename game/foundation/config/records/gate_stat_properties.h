#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/required_hit_reward_pair.h"

namespace hexring {

// Stat gates: level steps and hit cap.
struct GateStatProperties {
    int defaultMaxHit = 0;  // hit capacity of stat gates, until an offer raises it
    std::vector<RequiredHitRewardPair> requiredHitRewardPairs;

    bool operator==(const GateStatProperties&) const = default;
    static constexpr auto fields() {
        using S = GateStatProperties;
        return std::make_tuple(engine::field("defaultMaxHit", &S::defaultMaxHit),
                               engine::field("requiredHitRewardPairs", &S::requiredHitRewardPairs));
    }
};

}  // namespace hexring
