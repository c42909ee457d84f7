#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_transition.h"
#include "engine/data/json_field.h"

namespace engine {

// A state of a layer: the clip it plays, its speed (1 when not given), optionally multiplied by a
// float parameter, and its transitions in the order they are tried.
struct AnimatorState {
    std::string name;
    AnimationClip clip;
    std::optional<float> speed;
    std::string speedParameter;
    std::vector<AnimatorTransition> transitions;

    static constexpr auto fields() {
        using S = AnimatorState;
        return std::make_tuple(field("name", &S::name), field("clip", &S::clip), field("speed", &S::speed),
                               field("speedParameter", &S::speedParameter), field("transitions", &S::transitions));
    }
};

}  // namespace engine
