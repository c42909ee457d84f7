#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"

namespace hexring {

// Crystal shards the spell-slot layer needs per slot level.
struct CapacityLayerProperties {
    std::vector<int> requiredShards;  // entry i: shards (times the layer's own scale) to reach slot level i

    bool operator==(const CapacityLayerProperties&) const = default;
    static constexpr auto fields() {
        using S = CapacityLayerProperties;
        return std::make_tuple(engine::field("requiredShards", &S::requiredShards));
    }
};

}  // namespace hexring
