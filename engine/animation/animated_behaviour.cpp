/*
 * Joins the animation system on waking and leaves it on destruction, if an engine still exists
 * then.
 */
#include "engine/animation/animated_behaviour.h"

#include "engine/engine.h"

namespace engine {

void AnimatedBehaviour::awake() { Engine::current().animation().add(*this); }

void AnimatedBehaviour::onDestroy() {
    if (auto* engine = Engine::tryCurrent()) engine->animation().remove(*this);
}

}  // namespace engine
