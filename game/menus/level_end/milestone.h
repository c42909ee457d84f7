#pragma once

#include <tuple>

#include "engine/data/json_field.h"

namespace hexring {

// One slot of the timing needle's arc: it covers the needle's angles from its own down to the
// next slot's.
struct Milestone {
    float angle = 0.0f;  // degrees from straight up, positive towards +x
    float value = 0.0f;  // the multiplier

    bool operator==(const Milestone&) const = default;
    static constexpr auto fields() {
        return std::make_tuple(engine::field("angle", &Milestone::angle), engine::field("value", &Milestone::value));
    }
};

}  // namespace hexring
