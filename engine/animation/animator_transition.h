#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/animator_condition.h"
#include "engine/data/json_field.h"

namespace engine {

// A way out of a state to the state named `to`. Without an exit time it is taken at the start of
// a frame once all its conditions hold. With one, it is taken at the exact moment the state's
// normalised time passes `exitTime` (each loop when it is below 1, once otherwise) if its
// conditions hold then. Taking it consumes the triggers its conditions test.
struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0.0f;

    static constexpr auto fields() {
        using T = AnimatorTransition;
        return std::make_tuple(field("to", &T::to), field("conditions", &T::conditions),
                               field("hasExitTime", &T::hasExitTime), field("exitTime", &T::exitTime));
    }
};

}  // namespace engine
