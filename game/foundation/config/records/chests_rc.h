/*
 * Wraps the vector of chest kinds in a record with one serialised field.
 */
#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/chest_config.h"

namespace hexring {

// The chest kinds defined remotely.
struct ChestsRC {
    std::vector<ChestConfig> chestConfigs;

    // The vectors are compared element by element, so the same chests in another order are
    // unequal.
    bool operator==(const ChestsRC&) const = default;
    static constexpr auto fields() {
        using S = ChestsRC;
        return std::make_tuple(engine::field("chestConfigs", &S::chestConfigs));
    }
};

}  // namespace hexring
