#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "game/foundation/stats/gate_type.h"

namespace hexring {

// One buff of a wand.
struct BuffValuePair {
    GateType buffType{};  // the stat buffed
    float value = 0.0f;   // its factor before the stat multiplier

    bool operator==(const BuffValuePair&) const = default;
    static constexpr auto fields() {
        using S = BuffValuePair;
        return std::make_tuple(engine::field("buffType", &S::buffType), engine::field("value", &S::value));
    }
};

}  // namespace hexring
