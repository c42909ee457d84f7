#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/entity_level_based.h"

namespace hexring {

// Layout, strength and bonus rewards of the level-end block field.
struct LevelEndProperties {
    float beginPos = 0.0f;  // distance from the field's start to the first row
    float gap = 0.0f;       // distance between rows
    // entry i: the field while "level_end_entities_index" is i; past the end, the last
    std::vector<EntityLevelBased> entityLevelBased;

    bool operator==(const LevelEndProperties&) const = default;
    static constexpr auto fields() {
        using S = LevelEndProperties;
        return std::make_tuple(engine::field("beginPos", &S::beginPos), engine::field("gap", &S::gap),
                               engine::field("entityLevelBased", &S::entityLevelBased));
    }
};

}  // namespace hexring
