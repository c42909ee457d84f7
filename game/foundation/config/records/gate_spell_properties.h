#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/required_hit_reward_pair.h"

namespace hexring {

// Spell gates: level steps, cap and decay.
struct GateSpellProperties {
    int defaultMaxLevel = 0;  // levels a spell gate can gain, until an offer raises it
    std::vector<RequiredHitRewardPair> requiredHitRewardPairs;
    float decreaseSpeed = 0.0f;     // value per second by which progress falls back
    float increaseDuration = 0.0f;  // seconds the progress bar takes to rise

    bool operator==(const GateSpellProperties&) const = default;
    static constexpr auto fields() {
        using S = GateSpellProperties;
        return std::make_tuple(engine::field("defaultMaxLevel", &S::defaultMaxLevel),
                               engine::field("requiredHitRewardPairs", &S::requiredHitRewardPairs),
                               engine::field("decreaseSpeed", &S::decreaseSpeed),
                               engine::field("increaseDuration", &S::increaseDuration));
    }
};

}  // namespace hexring
