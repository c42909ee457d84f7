/*
 * Keeps the list of awake animations and advances them once a frame. Removal only empties a slot,
 * and the slots are compacted after the loop.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animated_behaviour.h"
#include "engine/scene/world.h"

namespace engine {

AnimationSystem::AnimationSystem() = default;
AnimationSystem::~AnimationSystem() = default;

void AnimationSystem::add(AnimatedBehaviour& animation) { _members.emplace_back(animation); }

void AnimationSystem::remove(AnimatedBehaviour& animation) {
    // Erasing here would shift the indices `update` is walking when an animation is removed from
    // within its own step.
    for (auto& member : _members) {
        if (member.get() == &animation) {
            member.reset();
            ++_removed;
        }
    }
}

std::size_t AnimationSystem::count() const {
    return static_cast<std::size_t>(std::count_if(_members.begin(), _members.end(), [](const auto& m) { return m.get(); }));
}

void AnimationSystem::update(float deltaTime) {
    // The negated test also turns away NaN.
    if (!(deltaTime > 0.0f)) return;
    // Animations that wake during the phase start with the next frame.
    const std::size_t n = _members.size();
    for (std::size_t i = 0; i < n; ++i) {
        AnimatedBehaviour* animation = _members[i].get();
        if (!animation || !animation->isActiveAndEnabled()) continue;
        World::guarded([&] { animation->animate(deltaTime); });
    }
    // Emptied slots are erased only now, when no index into the list is in use.
    if (_removed > 0) {
        std::erase_if(_members, [](const auto& m) { return !m.get(); });
        _removed = 0;
    }
}

}  // namespace engine
