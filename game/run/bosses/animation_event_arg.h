#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/run/bound_call.h"

namespace hexring {

// The calls an animation event of this name makes.
struct AnimationEventArg {
    std::string name;
    std::vector<BoundCall> action;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("name", &AnimationEventArg::name), engine::field("action", &AnimationEventArg::action));
    }
};

}  // namespace hexring
