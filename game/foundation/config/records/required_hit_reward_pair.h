#pragma once

#include <tuple>

#include "engine/data/json_field.h"

namespace hexring {

// One level step of a gate.
struct RequiredHitRewardPair {
    int requiredHit = 0;  // hits that complete the step
    int reward = 0;       // what the step grants, per gate kind

    bool operator==(const RequiredHitRewardPair&) const = default;
    static constexpr auto fields() {
        using S = RequiredHitRewardPair;
        return std::make_tuple(engine::field("requiredHit", &S::requiredHit), engine::field("reward", &S::reward));
    }
};

}  // namespace hexring
