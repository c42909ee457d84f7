#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "game/foundation/stats/gate_type.h"

namespace hexring {

// One glove: the stat it buffs and by how much.
struct GloveDataProperties {
    GateType buffType{};
    float value = 0.0f;

    bool operator==(const GloveDataProperties&) const = default;
    static constexpr auto fields() {
        using S = GloveDataProperties;
        return std::make_tuple(engine::field("buffType", &S::buffType), engine::field("value", &S::value));
    }
};

}  // namespace hexring
