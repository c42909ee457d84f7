#pragma once

#include "engine/scene/component.h"

namespace engine {

// Base of the components the animation phase advances: animators and clip animations. They join
// the engine's AnimationSystem when they wake and leave it when destroyed; the phase advances
// them, in the order they woke, only while they are active and enabled.
class AnimatedBehaviour : public Component {
protected:
    friend class AnimationSystem;

    void awake() final;
    void onDestroy() final;

    // One frame: `deltaTime` seconds of scaled time.
    virtual void animate(float deltaTime) = 0;
};

}  // namespace engine
