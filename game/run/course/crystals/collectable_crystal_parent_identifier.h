#pragma once

#include <tuple>

#include "engine/scene/component_of.h"

namespace hexring {

// Marks a group of crystal shards; a crystal releases its groups in ascending `order`.
class CollectableCrystalParentIdentifier : public engine::ComponentOf<CollectableCrystalParentIdentifier> {
public:
    int order = 0;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("order", &CollectableCrystalParentIdentifier::order));
    }

    // An editor aid: every direct child without a shard component gets one.
    void AddCrystalShards();
};

}  // namespace hexring
