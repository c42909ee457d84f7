#pragma once

#include <tuple>

#include "engine/data/json_field.h"

namespace hexring {

// One step of a stepwise offer.
struct LevelValuePair {
    int offerLevel = 0;  // the shown level at which the step is offered
    float value = 0.0f;  // what the step grants: a capacity, a level or a factor, per offer

    bool operator==(const LevelValuePair&) const = default;
    static constexpr auto fields() {
        using S = LevelValuePair;
        return std::make_tuple(engine::field("offerLevel", &S::offerLevel), engine::field("value", &S::value));
    }
};

}  // namespace hexring
