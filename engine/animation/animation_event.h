#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"

namespace engine {

// A call a clip makes when its time passes `time` seconds: the method `functionName` on the
// components of the animated object, with an optional string argument.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;

    static constexpr auto fields() {
        return std::make_tuple(field("time", &AnimationEvent::time), field("functionName", &AnimationEvent::functionName),
                               field("stringParameter", &AnimationEvent::stringParameter));
    }
};

}  // namespace engine
