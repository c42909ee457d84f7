#pragma once

#include <string_view>

namespace engine {

class GameObject;
struct AnimationEvent;

// Components that take animation events derive from this as well as from Component. An event
// goes to every such component of the animated object, enabled or not, in component order.
class AnimationEventHandler {
public:
    virtual ~AnimationEventHandler() = default;

    // `function` is the event's method name; true when this component has that method.
    virtual bool onAnimationEvent(std::string_view function, std::string_view argument) = 0;

    // Sends `event` to the components of `object`; an event no component has a method for is
    // logged as an error, and one that throws is logged and the others still get it.
    static void send(GameObject& object, const AnimationEvent& event, std::string_view clipName);
};

}  // namespace engine
