#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"

namespace engine {

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

// A parameter of a controller and its starting value (the one of its type counts).
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    static constexpr auto fields() {
        using P = AnimatorParameter;
        return std::make_tuple(field("name", &P::name), field("type", &P::type), field("defaultFloat", &P::defaultFloat),
                               field("defaultInt", &P::defaultInt), field("defaultBool", &P::defaultBool));
    }
};

}  // namespace engine
