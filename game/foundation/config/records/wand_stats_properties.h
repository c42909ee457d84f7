#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/wand_stats_property.h"

namespace hexring {

// The buffs of each wand and one factor over them all.
struct WandStatsProperties {
    std::vector<WandStatsProperty> properties;  // entry w: wand w; past the end, the last
    float statMultiplier = 0.0f;                // factor on every buff value

    bool operator==(const WandStatsProperties&) const = default;
    static constexpr auto fields() {
        using S = WandStatsProperties;
        return std::make_tuple(engine::field("properties", &S::properties),
                               engine::field("statMultiplier", &S::statMultiplier));
    }
};

}  // namespace hexring
