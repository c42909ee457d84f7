/*
 * Turns an animation event into the calls bound to its argument: onAnimationEvent picks out the
 * events meant for this component, and Execute looks the name up in allAnimationEvents.
 */
#include "game/run/bosses/animation_event_receiver.h"

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "game/run/bound_calls.h"

namespace hexring {
namespace {

const engine::ComponentType<AnimationEventReceiver> componentType("AnimationEventReceiver");

}  // namespace

void AnimationEventReceiver::Execute(const std::string& eventName) {
    for (const AnimationEventArg& entry : allAnimationEvents) {
        if (entry.name != eventName) continue;
        BoundCalls::Invoke(entry.action);
        return;
    }
    engine::Log::error("The animation event \"" + eventName + "\" has no entry on " + gameObject().name());
}

bool AnimationEventReceiver::onAnimationEvent(std::string_view function, std::string_view argument) {
    if (function != EventFunction) return false;
    Execute(std::string(argument));
    // True even when Execute found no entry: it tells that the function was recognised, not that
    // calls were made.
    return true;
}

}  // namespace hexring
