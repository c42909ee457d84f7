/*
 * Runs a controller's layered state machines for one object. The controller's graph is shared and
 * read-only, while parameter values and layer positions live in a `Runtime` that is built on first
 * use and dropped when the controller changes or the animator is disabled without keeping its
 * state. A frame first moves each layer through time, taking transitions and calling events, and
 * only then writes poses. Event handlers can call back into the animator in mid-frame, so the
 * frame code watches `_generation` for a dropped runtime and a layer's `serial` for a changed
 * state.
 */
#include "engine/animation/animator.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/animation/animation_event_handler.h"
#include "engine/animation/clip_pose.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

const ComponentType<Animator> componentType("Animator");

// A state machine whose exit times chase each other with no time between them would never end a
// frame; this many state changes in one frame of one layer is taken to be that.
constexpr int maxStepsPerFrame = 1000;

const char* typeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "unknown";
}

}  // namespace

// Where one layer stands. `state` indexes the states of the same layer in the graph and is -1
// until the first frame or `play` enters one.
struct Animator::LayerState {
    int state = -1;
    double time = 0.0;
    bool fresh = true;  // nothing played yet: events at the start time still call
    float weight = 1.0f;
    // A counter and not the state index, so that a handler playing the current state again is
    // noticed as well.
    unsigned serial = 0;  // bumped on every state change
    ClipPose pose;
};

// This animator's own copy of what changes during play. It holds the graph it was built from, so a
// controller that is invalidated or read again does not alter an animator already running; the new
// graph is picked up when the runtime is next built.
struct Animator::Runtime {
    std::shared_ptr<const AnimatorController> controller;
    std::string path;  // of the asset it came from; empty for a controller set in code
    std::shared_ptr<const AnimatorGraph> graph;
    std::vector<AnimatorGraph::Parameter> parameters;
    std::vector<LayerState> layers;
};

Animator::Animator() = default;
Animator::~Animator() = default;

// Passing null returns to the asset named by the field, since `runtime` falls back to it when
// there is no override. The new runtime is built on the next use, not here.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    _override = std::move(controller);
    _runtime.reset();
    _reportedMissing = false;
    ++_generation;
}

// Gives the runtime, building it when needed, or null without a controller. A pointer from an
// earlier call is dead once the runtime has been dropped, which a changed field path does inside
// this very call.
Animator::Runtime* Animator::runtime() const {
    if (_runtime && !_override && _runtime->path != controller.path()) {
        // The field names another asset now.
        _runtime.reset();
        ++_generation;
    }
    if (_runtime) return _runtime.get();
    std::shared_ptr<const AnimatorController> source = _override;
    if (!source && !controller.empty()) {
        if (AnimatorController* asset = controller.get()) {
            // Shares ownership with the asset, so the controller stays alive for as long as this
            // runtime uses it.
            source = std::static_pointer_cast<const AnimatorController>(
                std::shared_ptr<const Object>(asset->shared_from_this()));
        }
    }
    if (!source) return nullptr;
    auto rt = std::make_unique<Runtime>();
    rt->controller = source;
    rt->path = _override ? std::string() : controller.path();
    rt->graph = source->graph();
    // Copies the defaults, so values set on this animator stay out of the shared graph.
    rt->parameters = rt->graph->parameters();
    rt->layers.resize(rt->graph->layers().size());
    for (std::size_t i = 0; i < rt->layers.size(); ++i) rt->layers[i].weight = rt->graph->layers()[i].weight;
    _runtime = std::move(rt);
    return _runtime.get();
}

const AnimatorController* Animator::runtimeController() const {
    Runtime* rt = runtime();
    return rt ? rt->controller.get() : nullptr;
}

// For calls that need a controller: the error is logged once, not on every call of every frame,
// until `setController` arms it again.
Animator::Runtime* Animator::require(const char* what) const {
    Runtime* rt = runtime();
    if (!rt && !_reportedMissing) {
        _reportedMissing = true;
        Log::error(std::string("Animator on ") + name() + " has no controller to " + what);
    }
    return rt;
}

// Common lookup behind the getters and setters. An empty name means that `hash` is to be used.
// Null has been logged already, so callers just skip the write or return their default.
AnimatorGraph::Parameter* Animator::parameter(std::string_view name, int hash, AnimatorParameterType type,
                                             bool write) const {
    Runtime* rt = require(write ? "set parameters of" : "read parameters of");
    if (!rt) return nullptr;
    const int index = name.empty() ? rt->graph->parameterIndex(hash) : rt->graph->parameterIndex(name);
    // Built by appending: GCC 12 warns wrongly about `"'" + std::string(name)` in Release.
    std::string label = name.empty() ? "with hash " + std::to_string(hash) : std::string(1, '\'');
    if (!name.empty()) label.append(name).push_back('\'');
    if (index < 0) {
        Log::error("Animator on " + this->name() + " has no parameter " + label);
        return nullptr;
    }
    AnimatorGraph::Parameter& p = rt->parameters[index];
    // A trigger may be read as a bool but not written as one: `getBool` on a trigger gives its
    // pending state, while `setBool` on it is logged and ignored.
    const bool readsTrigger = !write && type == AnimatorParameterType::Bool && p.type == AnimatorParameterType::Trigger;
    if (p.type != type && !readsTrigger) {
        Log::error("Parameter " + label + " of the animator on " + this->name() + " is of type " + typeName(p.type) +
                   ", not " + typeName(type));
        return nullptr;
    }
    return &p;
}

// Asks `runtime` and not `require`, so probing an animator without a controller logs nothing.
bool Animator::hasParameter(std::string_view name) const {
    Runtime* rt = runtime();
    return rt && rt->graph->parameterIndex(name) >= 0;
}

// The setters only store the value. Transitions look at it when a layer next tests its conditions,
// so several parameters can be set one after another before any of them has an effect.
void Animator::setFloat(std::string_view name, float value) {
    if (auto* p = parameter(name, 0, AnimatorParameterType::Float, true)) p->floatValue = value;
}
void Animator::setFloat(int hash, float value) {
    if (auto* p = parameter({}, hash, AnimatorParameterType::Float, true)) p->floatValue = value;
}
float Animator::getFloat(std::string_view name) const {
    auto* p = parameter(name, 0, AnimatorParameterType::Float, false);
    return p ? p->floatValue : 0.0f;
}
float Animator::getFloat(int hash) const {
    auto* p = parameter({}, hash, AnimatorParameterType::Float, false);
    return p ? p->floatValue : 0.0f;
}
void Animator::setInteger(std::string_view name, int value) {
    if (auto* p = parameter(name, 0, AnimatorParameterType::Int, true)) p->intValue = value;
}
void Animator::setInteger(int hash, int value) {
    if (auto* p = parameter({}, hash, AnimatorParameterType::Int, true)) p->intValue = value;
}
int Animator::getInteger(std::string_view name) const {
    auto* p = parameter(name, 0, AnimatorParameterType::Int, false);
    return p ? p->intValue : 0;
}
int Animator::getInteger(int hash) const {
    auto* p = parameter({}, hash, AnimatorParameterType::Int, false);
    return p ? p->intValue : 0;
}
void Animator::setBool(std::string_view name, bool value) {
    if (auto* p = parameter(name, 0, AnimatorParameterType::Bool, true)) p->boolValue = value;
}
void Animator::setBool(int hash, bool value) {
    if (auto* p = parameter({}, hash, AnimatorParameterType::Bool, true)) p->boolValue = value;
}
bool Animator::getBool(std::string_view name) const {
    auto* p = parameter(name, 0, AnimatorParameterType::Bool, false);
    return p && p->boolValue;
}
bool Animator::getBool(int hash) const {
    auto* p = parameter({}, hash, AnimatorParameterType::Bool, false);
    return p && p->boolValue;
}
// A trigger is kept in `boolValue`, so setting it twice before a transition consumes it counts as
// once.
void Animator::setTrigger(std::string_view name) {
    if (auto* p = parameter(name, 0, AnimatorParameterType::Trigger, true)) p->boolValue = true;
}
void Animator::setTrigger(int hash) {
    if (auto* p = parameter({}, hash, AnimatorParameterType::Trigger, true)) p->boolValue = true;
}
void Animator::resetTrigger(std::string_view name) {
    if (auto* p = parameter(name, 0, AnimatorParameterType::Trigger, true)) p->boolValue = false;
}
void Animator::resetTrigger(int hash) {
    if (auto* p = parameter({}, hash, AnimatorParameterType::Trigger, true)) p->boolValue = false;
}

int Animator::layerCount() const {
    Runtime* rt = runtime();
    return rt ? static_cast<int>(rt->layers.size()) : 0;
}

// Null for a layer out of range or without a runtime. A result that is not null proves `_runtime`
// is set, which is why the callers below read the graph through it directly.
const Animator::LayerState* Animator::layerState(int layer) const {
    Runtime* rt = runtime();
    if (!rt || layer < 0 || layer >= static_cast<int>(rt->layers.size())) return nullptr;
    return &rt->layers[layer];
}

float Animator::layerWeight(int layer) const {
    const LayerState* ls = layerState(layer);
    return ls ? ls->weight : 0.0f;
}

void Animator::setLayerWeight(int layer, float weight) {
    Runtime* rt = require("weigh layers of");
    if (!rt) return;
    if (layer < 0 || layer >= static_cast<int>(rt->layers.size())) {
        Log::error("Animator on " + name() + " has no layer " + std::to_string(layer));
        return;
    }
    // Weights are not clamped here. At 0 or below a layer still runs its state machine, but it
    // calls no events and writes no pose.
    rt->layers[layer].weight = std::isfinite(weight) ? weight : 0.0f;
}

std::string Animator::currentStateName(int layer) const {
    const LayerState* ls = layerState(layer);
    if (!ls || ls->state < 0) return {};
    return _runtime->graph->layers()[layer].states[ls->state].name;
}

bool Animator::isInState(std::string_view state, int layer) const {
    const LayerState* ls = layerState(layer);
    return ls && ls->state >= 0 && _runtime->graph->layers()[layer].states[ls->state].name == state;
}

double Animator::stateTime(int layer) const {
    const LayerState* ls = layerState(layer);
    return ls ? ls->time : 0.0;
}

double Animator::normalizedTime(int layer) const {
    const LayerState* ls = layerState(layer);
    if (!ls || ls->state < 0) return 0.0;
    // With a length of 2 seconds, 3 seconds of play give 1.5.
    return ls->time / _runtime->graph->layers()[layer].states[ls->state].length;
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
    Runtime* rt = require("play states of");
    if (!rt) return;
    if (layer < 0 || layer >= static_cast<int>(rt->layers.size())) {
        Log::error("Animator on " + name() + " has no layer " + std::to_string(layer));
        return;
    }
    const int index = rt->graph->layers()[layer].stateIndex(state);
    if (index < 0) {
        Log::error("Animator on " + name() + " has no state '" + std::string(state) + "' in layer " + std::to_string(layer));
        return;
    }
    // Negative, NaN and infinite positions all start at 0. A value above 1 is kept: 1.5 in a clip
    // of 2 seconds starts at 3 seconds.
    const double start = std::isfinite(normalizedTime) && normalizedTime > 0.0f ? normalizedTime : 0.0;
    enter(*rt, layer, index, start);
}

// The one place where a layer changes state. Bumping `serial` is what tells a frame that is
// calling events to leave the old state.
void Animator::enter(Runtime& rt, int layer, int state, double normalizedTime) {
    LayerState& ls = rt.layers[layer];
    ls.state = state;
    ls.time = normalizedTime * rt.graph->layers()[layer].states[state].length;
    ls.fresh = true;
    ++ls.serial;
}

// All conditions must hold, so a transition without conditions always does; that is how one with
// only an exit time is taken. The graph builder has matched each mode to its parameter's type, so
// the field read here is the one in use.
bool Animator::holds(const Runtime& rt, const AnimatorGraph::Transition& transition) const {
    for (const auto& c : transition.conditions) {
        const AnimatorGraph::Parameter& p = rt.parameters[c.parameter];
        const double value = p.type == AnimatorParameterType::Int ? static_cast<double>(p.intValue) : p.floatValue;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = p.boolValue; break;
            case AnimatorConditionMode::IfNot: ok = !p.boolValue; break;
            case AnimatorConditionMode::Greater: ok = value > c.threshold; break;
            case AnimatorConditionMode::Less: ok = value < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = value == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = value != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::take(Runtime& rt, int layer, const AnimatorGraph::Transition& transition) {
    // Parameters are shared by the layers, which run in order: a trigger consumed in layer 0 is no
    // longer set when layer 1 tests its conditions.
    for (int trigger : transition.triggers) rt.parameters[trigger].boolValue = false;
    enter(rt, layer, transition.to, 0.0);
}

// Moves the layers first and writes poses in a second pass, so what handlers change during the
// first pass shows in this frame's pose. When a layer reports false the frame ends there and no
// pose is written.
void Animator::advance(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) return;
    Runtime* rt = runtime();
    if (!rt) return;
    // Held for the frame: an event handler may drop the runtime while its events are being called.
    const std::shared_ptr<const AnimatorGraph> graph = rt->graph;
    for (int layer = 0; layer < static_cast<int>(graph->layers().size()); ++layer) {
        if (!runLayer(*rt, layer, seconds)) return;
    }
    for (int layer = 0; layer < static_cast<int>(graph->layers().size()); ++layer) {
        LayerState& ls = rt->layers[layer];
        if (ls.state < 0 || !(ls.weight > 0.0f)) continue;
        const AnimationClip& clip = graph->layers()[layer].states[ls.state].clip;
        if (clip.curves.empty()) continue;
        // Binding is repeated only when the layer has moved to another clip; frames within one
        // state reuse it.
        if (ls.pose.clip() != &clip) ls.pose.bind(gameObject(), &clip);
        ls.pose.apply(ls.time, ls.weight);
    }
}

// Plays one layer for `seconds`. False means that the whole animator must stop, because it was
// destroyed or disabled or its runtime was dropped; after the last, `rt` may not be touched. True
// lets the next layer run, also when this one stood still.
bool Animator::runLayer(Runtime& rt, int layerIndex, double seconds) {
    const AnimatorGraph::Layer& layer = rt.graph->layers()[layerIndex];
    if (layer.states.empty()) return true;
    LayerState& ls = rt.layers[layerIndex];
    if (ls.state < 0) enter(rt, layerIndex, layer.defaultState, 0.0);

    // At most one transition is taken here, before time moves. The state's own transitions with an
    // exit time are passed over, as they are tested at their exit moment below.
    const AnimatorGraph::Transition* ready = nullptr;
    for (const auto& t : layer.anyState) {
        if (holds(rt, t)) {
            ready = &t;
            break;
        }
    }
    if (!ready) {
        for (const auto& t : layer.states[ls.state].transitions) {
            if (!t.hasExitTime && holds(rt, t)) {
                ready = &t;
                break;
            }
        }
    }
    if (ready) take(rt, layerIndex, *ready);

    const unsigned generation = _generation;
    double remaining = seconds;
    for (int steps = 0; remaining > 0.0; ++steps) {
        if (steps == maxStepsPerFrame) {
            Log::error("Animator on " + name() + " changed state " + std::to_string(maxStepsPerFrame) +
                       " times in one frame in layer '" + layer.name + "'; the rest of the frame is skipped");
            return true;
        }
        // Looked up again on each pass, since a transition or a handler may have changed the
        // state.
        const AnimatorGraph::State& state = layer.states[ls.state];
        double rate = static_cast<double>(state.speed) * speed;
        if (state.speedParameter >= 0) rate *= rt.parameters[state.speedParameter].floatValue;
        // A state at rate 0, below 0 or not finite stands still. `fresh` is left alone, so events
        // at its very start wait until it really plays.
        if (!(rate > 0.0) || !std::isfinite(rate)) return true;

        const double from = ls.time;
        // `remaining` is in game seconds, while `from` and `end` are in clip seconds: from 1.5
        // with 0.1 seconds left at rate 2, the end is 1.7.
        const double end = from + remaining * rate;
        double exitAt = std::numeric_limits<double>::infinity();
        for (const auto& t : state.transitions) exitAt = std::min(exitAt, t.nextExit(from, state.length));
        // An exit exactly at the end of the frame belongs to this frame.
        const bool exits = exitAt <= end;
        const double stop = exits ? exitAt : end;

        if (ls.weight > 0.0f && !state.events.empty()) {
            const unsigned serial = ls.serial;
            bool gone = false;
            const std::optional<double> cut = state.events.fire(from, stop, ls.fresh, [&](const AnimationEvent& e, double) {
                AnimationEventHandler::send(gameObject(), e, state.clip.name);
                // Must come before the `serial` test: once the runtime is dropped, `ls` refers to
                // freed memory.
                if (isDestroyed() || _generation != generation) {
                    gone = true;
                    return false;
                }
                return ls.serial == serial && isActiveAndEnabled();
            });
            if (gone) return false;
            if (cut) {
                // The same state and a live runtime leave only one reason for the stop: the
                // animator is no longer active and enabled.
                if (ls.serial == serial) {
                    // Disabled, keeping its place: it goes on from this event next time.
                    ls.time = *cut;
                    ls.fresh = false;
                    return false;
                }
                // A handler played a state: the rest of the frame goes to it.
                remaining -= (*cut - from) / rate;
                // The state that was played keeps its start time and `fresh`, so its opening
                // events are called when play resumes.
                if (!isActiveAndEnabled()) return false;
                continue;
            }
        }
        ls.fresh = false;
        ls.time = stop;
        if (!exits) break;
        // Clip time is turned back into game time: going from 1.0 to 1.5 at rate 2 uses 0.25
        // seconds.
        remaining -= (stop - from) / rate;
        // Of the transitions due at this moment the first whose conditions hold wins. They are
        // found with the old `from`, which repeats the same calculation and makes the exact
        // comparison work. If none holds, the state plays on and the next pass looks for a later
        // exit.
        for (const auto& t : state.transitions) {
            if (t.nextExit(from, state.length) == exitAt && holds(rt, t)) {
                take(rt, layerIndex, t);
                break;
            }
        }
    }
    return true;
}

// Dropping the runtime resets parameters and states together. The new generation stops a frame
// that is under way when a handler disables the animator.
void Animator::onDisable() {
    if (keepStateOnDisable) return;
    _runtime.reset();
    ++_generation;
}

}  // namespace engine
