#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_condition.h"
#include "engine/animation/animator_parameter.h"
#include "engine/animation/clip_events.h"

namespace engine {

class AnimatorController;

// A controller checked and resolved for play: names become indices, and what cannot work is
// logged once and left out (a transition to a state that does not exist, a condition on a
// parameter that does not exist or of the wrong type, a transition that could never wait).
class AnimatorGraph {
public:
    struct Parameter {
        std::string name;
        int hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;  // bools and triggers
    };
    struct Condition {
        int parameter = -1;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        int to = -1;
        std::vector<Condition> conditions;
        std::vector<int> triggers;  // consumed when taken
        bool hasExitTime = false;
        double exitTime = 0.0;

        // The first play time after `from` at which this transition's exit time falls, in a state of
        // `length` clip seconds; infinity when there is none.
        double nextExit(double from, double length) const;
    };
    struct State {
        std::string name;
        AnimationClip clip;
        ClipEvents events;
        double length = AnimationClip::emptyLength;
        float speed = 1.0f;
        int speedParameter = -1;
        std::vector<Transition> transitions;
    };
    struct Layer {
        std::string name;
        float weight = 1.0f;
        int defaultState = -1;
        std::vector<State> states;
        std::vector<Transition> anyState;

        int stateIndex(std::string_view name) const;
    };

    static std::shared_ptr<const AnimatorGraph> build(const AnimatorController& controller);

    // The hash a name is known by (the same in every run).
    static int hashOf(std::string_view name);

    const std::vector<Parameter>& parameters() const { return _parameters; }
    const std::vector<Layer>& layers() const { return _layers; }
    int parameterIndex(std::string_view name) const;
    int parameterIndex(int hash) const;

private:
    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;
};

}  // namespace engine
