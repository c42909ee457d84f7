#pragma once

#include <tuple>

#include "engine/data/json_field.h"

namespace engine {

// One key of an editor curve: the value at a time, and the slopes (value per unit of time) on
// which the curve arrives at the key and leaves it. An infinite slope makes the segment a step.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    static constexpr auto fields() {
        return std::make_tuple(field("time", &Keyframe::time), field("value", &Keyframe::value),
                               field("inTangent", &Keyframe::inTangent), field("outTangent", &Keyframe::outTangent));
    }
    bool operator==(const Keyframe&) const = default;
};

}  // namespace engine
