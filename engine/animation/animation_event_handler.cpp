/*
 * Hands one animation event to the live components of an object that implement the handler
 * interface, found by a cross-cast from the component list, and logs an event that nobody took.
 */
#include "engine/animation/animation_event_handler.h"

#include <exception>
#include <string>

#include "engine/animation/animation_event.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"

namespace engine {

void AnimationEventHandler::send(GameObject& object, const AnimationEvent& event, std::string_view clipName) {
    bool taken = false;
    // A copy: a handler may add or remove components.
    const auto components = object.components();
    for (const auto& component : components) {
        // The copied list can still hold a component that an earlier handler in this loop
        // destroyed.
        if (component->isDestroyed()) continue;
        auto* handler = dynamic_cast<AnimationEventHandler*>(component.get());
        if (!handler) continue;
        try {
            if (handler->onAnimationEvent(event.functionName, event.stringParameter)) taken = true;
        } catch (...) {
            taken = true;  // it has the method; the failure is its own
            Log::exception(std::current_exception());
        }
    }
    // Several components may take the same event; one is enough to avoid the error.
    if (!taken) {
        Log::error("Animation event '" + event.functionName + "' of clip '" + std::string(clipName) + "' on " +
                   object.name() + " has no receiver");
    }
}

}  // namespace engine
