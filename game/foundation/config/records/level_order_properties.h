#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"

namespace hexring {

// The order in which the editor's levels are played.
struct LevelOrderProperties {
    std::vector<int> levelIndexes;  // indexes into the editor's level list, in play order

    bool operator==(const LevelOrderProperties&) const = default;
    static constexpr auto fields() {
        using S = LevelOrderProperties;
        return std::make_tuple(engine::field("levelIndexes", &S::levelIndexes));
    }
};

}  // namespace hexring
