/*
 * Turns a controller's authored layers, states and transitions, which refer to each other by name,
 * into a graph that uses indices and can be played without further checks of those names. Content
 * that does not fit is logged and left out or given a fallback, so building still yields a graph.
 * Parameters are resolved first, then a layer's states, then its transitions, because each step
 * looks up names from the ones before. The lookups and exit time arithmetic used during play are
 * here too.
 */
#include "engine/animation/animator_graph.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/animation/animator_controller.h"
#include "engine/log.h"

namespace engine {
namespace {

// Keeps a condition from testing a value its parameter does not use, such as `Greater` on a bool.
// A mode outside the enum fits no type.
bool conditionFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    }
    return false;
}

// Name lookup and transition checks for one build. It refers to the graph's own parameter list, so
// it sees each parameter as soon as `build` adds it.
class Builder {
public:
    Builder(const AnimatorController& controller, std::vector<AnimatorGraph::Parameter>& parameters)
        : _parameters(parameters), _name(controller.name().empty() ? std::string("a controller") : controller.name()) {}

    int parameter(std::string_view name) const {
        for (std::size_t i = 0; i < _parameters.size(); ++i) {
            if (_parameters[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    // Fills `out` and returns true, or logs the reason and returns false with `out` perhaps half
    // filled, to be thrown away. One bad condition rejects the whole transition, as dropping only
    // that condition would let it be taken too easily.
    bool transition(const AnimatorTransition& source, const AnimatorGraph::Layer& layer, const std::string& from,
                    bool anyState, AnimatorGraph::Transition& out) const {
        const std::string where = "Transition " + from + " -> " + source.to + " of layer '" + layer.name + "' in " + _name;
        out.to = layer.stateIndex(source.to);
        if (out.to < 0) {
            Log::error(where + " leads to no state; it is left out");
            return false;
        }
        for (const AnimatorCondition& c : source.conditions) {
            const int index = parameter(c.parameter);
            if (index < 0) {
                Log::error(where + " tests parameter '" + c.parameter + "', which does not exist; it is left out");
                return false;
            }
            const AnimatorParameterType type = _parameters[index].type;
            if (!conditionFits(c.mode, type)) {
                Log::error(where + " tests parameter '" + c.parameter + "' in a way its type does not allow; it is left out");
                return false;
            }
            out.conditions.push_back({index, c.mode, c.threshold});
            // Remembered apart from the conditions so that taking the transition can clear them.
            if (type == AnimatorParameterType::Trigger) out.triggers.push_back(index);
        }
        // Any-state transitions lose their exit time here, so one that has nothing else fails the
        // last check below.
        out.hasExitTime = source.hasExitTime && !anyState;
        out.exitTime = source.exitTime;
        if (out.hasExitTime && !(out.exitTime >= 0.0 && std::isfinite(out.exitTime))) {
            Log::error(where + " has an exit time that is not a finite number of 0 or more; it is left out");
            return false;
        }
        if (!out.hasExitTime && out.conditions.empty()) {
            Log::error(where + " has neither conditions nor an exit time and would be taken every frame; it is left out");
            return false;
        }
        return true;
    }

    const std::string& name() const { return _name; }

private:
    std::vector<AnimatorGraph::Parameter>& _parameters;
    std::string _name;
};

}  // namespace

// The first exit moment strictly after `from`, in unrolled clip seconds, or infinity if there is
// none. Being strict lets a state whose exit conditions failed move on instead of finding the same
// moment again.
double AnimatorGraph::Transition::nextExit(double from, double length) const {
    if (!hasExitTime) return std::numeric_limits<double>::infinity();
    // From 1 up, the exit comes once per visit: 2.5 with a length of 2 is at 5 seconds, and later
    // there is none.
    if (exitTime >= 1.0) {
        const double at = exitTime * length;
        return at > from ? at : std::numeric_limits<double>::infinity();
    }
    // Below 1 the exit time falls once in every loop of the state.
    double k = std::max(0.0, std::floor(from / length - exitTime));
    // With exit time 0.25, length 2 and `from` 2.5, `k` starts at 1 and gives 2.5, which is not
    // later, so the loop moves on to 4.5.
    double at = (exitTime + k) * length;
    while (at <= from) at = (exitTime + ++k) * length;
    return at;
}

int AnimatorGraph::Layer::stateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The 32-bit FNV-1a hash of the name's bytes. It is case-sensitive, relies on unsigned wrap-around
// and may come out negative as an int.
int AnimatorGraph::hashOf(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

int AnimatorGraph::parameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Should two names share a hash, the first parameter in order is found.
int AnimatorGraph::parameterIndex(int hash) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<const AnimatorGraph> AnimatorGraph::build(const AnimatorController& controller) {
    auto graph = std::make_shared<AnimatorGraph>();
    Builder builder(controller, graph->_parameters);
    for (const AnimatorParameter& p : controller.parameters) {
        if (builder.parameter(p.name) >= 0) {
            Log::error("Parameter '" + p.name + "' appears twice in " + builder.name() + "; the first counts");
            continue;
        }
        // The position in this list is the index that conditions, triggers and speed parameters
        // store, and animators copy the list in the same order.
        graph->_parameters.push_back({p.name, hashOf(p.name), p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    }

    for (const AnimatorLayer& sourceLayer : controller.layers) {
        Layer layer;
        layer.name = sourceLayer.name;
        layer.weight = sourceLayer.weight.value_or(1.0f);
        for (const AnimatorState& s : sourceLayer.states) {
            if (layer.stateIndex(s.name) >= 0) {
                Log::error("State '" + s.name + "' appears twice in layer '" + layer.name + "' of " + builder.name() +
                           "; the first counts");
                continue;
            }
            State state;
            state.name = s.name;
            state.clip = s.clip;
            state.events = ClipEvents(s.clip, builder.name());
            state.length = s.clip.duration();
            state.speed = s.speed.value_or(1.0f);
            if (!s.speedParameter.empty()) {
                // The parameter multiplies the state's own speed during play, so -1 leaves that
                // speed as it is.
                state.speedParameter = builder.parameter(s.speedParameter);
                if (state.speedParameter < 0 ||
                    graph->_parameters[state.speedParameter].type != AnimatorParameterType::Float) {
                    Log::error("State '" + s.name + "' of " + builder.name() + " takes its speed from '" +
                               s.speedParameter + "', which is no float parameter; it plays at its own speed");
                    state.speedParameter = -1;
                }
            }
            layer.states.push_back(std::move(state));
        }
        // Transitions once every state of the layer is known.
        std::size_t next = 0;
        for (const AnimatorState& s : sourceLayer.states) {
            const int index = layer.stateIndex(s.name);
            // Kept states have rising indices, while a duplicate finds its earlier namesake. For
            // A, B, A, C the lookups give 0, 1, 0, 2; the second A meets `next` at 2 and is
            // skipped, and C matches.
            if (index < 0 || static_cast<std::size_t>(index) != next) continue;  // a duplicate left out
            ++next;
            for (const AnimatorTransition& t : s.transitions) {
                Transition out;
                if (builder.transition(t, layer, s.name, false, out)) layer.states[index].transitions.push_back(std::move(out));
            }
        }
        for (const AnimatorTransition& t : sourceLayer.anyStateTransitions) {
            if (t.hasExitTime) {
                Log::error("Transition from any state to " + t.to + " in " + builder.name() +
                           " has an exit time, which only a state's own transitions can have; its conditions alone count");
            }
            Transition out;
            if (builder.transition(t, layer, "any state", true, out)) layer.anyState.push_back(std::move(out));
        }
        // A layer without states is kept, so layer numbers still match the controller's; the
        // animator passes over it.
        if (!layer.states.empty()) {
            layer.defaultState = sourceLayer.defaultState.empty() ? 0 : layer.stateIndex(sourceLayer.defaultState);
            if (layer.defaultState < 0) {
                Log::error("Layer '" + layer.name + "' of " + builder.name() + " starts in '" + sourceLayer.defaultState +
                           "', which it does not have; it starts in its first state");
                layer.defaultState = 0;
            }
        }
        graph->_layers.push_back(std::move(layer));
    }
    return graph;
}

}  // namespace engine
