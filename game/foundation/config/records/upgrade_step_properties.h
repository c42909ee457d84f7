#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"

namespace hexring {

// Step sizes of a stepped upgrade slider.
struct UpgradeStepProperties {
    std::vector<int> steps;  // levels per step; after the last entry its size repeats

    bool operator==(const UpgradeStepProperties&) const = default;
    static constexpr auto fields() {
        using S = UpgradeStepProperties;
        return std::make_tuple(engine::field("steps", &S::steps));
    }
};

}  // namespace hexring
