/*
 * Holds one wand's row of the wand stats record: its list of buff pairs, and the field table by
 * which the JSON mapping reads and writes it.
 */
#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/buff_value_pair.h"

namespace hexring {

// The buffs of one wand.
struct WandStatsProperty {
    int index = 0;  // not read
    std::vector<BuffValuePair> buffValueList;

    bool operator==(const WandStatsProperty&) const = default;
    static constexpr auto fields() {
        using S = WandStatsProperty;
        return std::make_tuple(engine::field("index", &S::index), engine::field("buffValueList", &S::buffValueList));
    }
};

}  // namespace hexring
