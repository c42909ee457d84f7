#pragma once

#include <cstddef>
#include <vector>

#include "engine/ref.h"

namespace engine {

class AnimatedBehaviour;

// The engine's animation phase: every awake animator and clip animation, advanced once a frame on
// scaled time after the task continuations, in the order they woke. Nothing advances while the
// time scale is 0, nor an animation whose object is inactive or which is disabled.
class AnimationSystem {
public:
    AnimationSystem();
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void add(AnimatedBehaviour& animation);
    void remove(AnimatedBehaviour& animation);
    // Animations that are awake and not destroyed.
    std::size_t count() const;

    void update(float deltaTime);

private:
    std::vector<Ref<AnimatedBehaviour>> _members;
    std::size_t _removed = 0;
};

}  // namespace engine
