#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"

namespace engine {

// If / IfNot test a bool or a trigger; Greater and Less a float or an int against the threshold;
// Equals and NotEqual an int (or a float, exactly).
enum class AnimatorConditionMode { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;

    static constexpr auto fields() {
        using C = AnimatorCondition;
        return std::make_tuple(field("parameter", &C::parameter), field("mode", &C::mode), field("threshold", &C::threshold));
    }
};

}  // namespace engine
