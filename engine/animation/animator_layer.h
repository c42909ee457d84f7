#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/animator_state.h"
#include "engine/animation/animator_transition.h"
#include "engine/data/json_field.h"

namespace engine {

// One state machine of a controller. It starts in `defaultState` (the first state when not
// given); the transitions from any state are tried before the current state's own, on their
// conditions only. `weight` (1 when not given) blends its pose over the layers before it; a
// layer of weight 0 calls no events.
struct AnimatorLayer {
    std::string name;
    std::optional<float> weight;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;

    static constexpr auto fields() {
        using L = AnimatorLayer;
        return std::make_tuple(field("name", &L::name), field("weight", &L::weight), field("defaultState", &L::defaultState),
                               field("states", &L::states), field("anyStateTransitions", &L::anyStateTransitions));
    }
};

}  // namespace engine
