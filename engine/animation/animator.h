#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/animation/animated_behaviour.h"
#include "engine/animation/animator_controller.h"
#include "engine/data/asset_ref.h"
#include "engine/scene/component_of.h"

namespace engine {

// Plays a controller's state machines on its object. Each frame of the animation phase, each
// layer in order: a layer without a state enters its default one; then the first transition whose
// conditions hold (any-state transitions first) is taken; then the state's clip advances by the
// frame's scaled time times its speed, calling every event it passes and taking exit-time
// transitions at their exact moment, the rest of the frame going to the next state.
//
// An event falls at one moment of play and is called once: a state that has just begun calls the
// events at its very start; an event at the moment of an exit calls before the state is left. An
// event handler may set parameters, play a state or disable the animator; what it does takes
// effect from that moment on. A speed below 0 counts as 0 (no backwards play).
//
// When disabled or made inactive the animator keeps its place only with `keepStateOnDisable`;
// otherwise its parameters and states start over, so whoever drives it sets them again when it is
// enabled.
class Animator : public ComponentOf<Animator, AnimatedBehaviour> {
public:
    AssetRef<AnimatorController> controller;
    float speed = 1.0f;
    bool keepStateOnDisable = false;

    static constexpr auto fields() {
        return std::make_tuple(field("controller", &Animator::controller), field("speed", &Animator::speed),
                               field("keepStateOnDisable", &Animator::keepStateOnDisable));
    }

    Animator();
    ~Animator() override;

    // The hash parameters are also known by, so callers can look a name up once.
    static int stringToHash(std::string_view name) { return AnimatorGraph::hashOf(name); }

    // Plays `controller` instead of the asset the field names; parameters and states start over.
    void setController(std::shared_ptr<const AnimatorController> controller);
    // The controller in play (the field's asset unless one was set), or null.
    const AnimatorController* runtimeController() const;

    // Parameters, by name or hash. An unknown parameter, or one of another type, is logged and
    // changes nothing (reads give 0 or false). A trigger stays set until a transition consumes it.
    bool hasParameter(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    void setFloat(int hash, float value);
    float getFloat(std::string_view name) const;
    float getFloat(int hash) const;
    void setInteger(std::string_view name, int value);
    void setInteger(int hash, int value);
    int getInteger(std::string_view name) const;
    int getInteger(int hash) const;
    void setBool(std::string_view name, bool value);
    void setBool(int hash, bool value);
    // Bools and triggers.
    bool getBool(std::string_view name) const;
    bool getBool(int hash) const;
    void setTrigger(std::string_view name);
    void setTrigger(int hash);
    void resetTrigger(std::string_view name);
    void resetTrigger(int hash);

    // Enters `state` of `layer` now, `normalizedTime` clip lengths in; events from there on call.
    void play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);

    int layerCount() const;
    float layerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);
    // Empty before the layer has a state.
    std::string currentStateName(int layer = 0) const;
    bool isInState(std::string_view state, int layer = 0) const;
    // Clip seconds played in the current state, loops unrolled.
    double stateTime(int layer = 0) const;
    // The same in clip lengths: past 1 after a loop, or once a clip that does not loop has ended.
    double normalizedTime(int layer = 0) const;

    // One frame of `seconds` of game time, as the animation phase advances it.
    void advance(float seconds);

protected:
    void animate(float deltaTime) override { advance(deltaTime); }
    void onDisable() override;

private:
    struct Runtime;
    struct LayerState;

    Runtime* runtime() const;
    Runtime* require(const char* what) const;
    AnimatorGraph::Parameter* parameter(std::string_view name, int hash, AnimatorParameterType type, bool write) const;
    bool runLayer(Runtime& rt, int layer, double seconds);
    void enter(Runtime& rt, int layer, int state, double normalizedTime);
    void take(Runtime& rt, int layer, const AnimatorGraph::Transition& transition);
    bool holds(const Runtime& rt, const AnimatorGraph::Transition& transition) const;
    const LayerState* layerState(int layer) const;

    std::shared_ptr<const AnimatorController> _override;
    mutable std::unique_ptr<Runtime> _runtime;
    mutable bool _reportedMissing = false;
    // Bumped whenever the runtime is rebuilt or dropped, so a frame in progress can tell.
    mutable unsigned _generation = 0;
};

}  // namespace engine
