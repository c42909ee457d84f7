#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/animation/animation_event_handler.h"
#include "engine/scene/component_of.h"
#include "game/run/bosses/animation_event_arg.h"

namespace hexring {

// Beside an animator: its clips' "Execute" events, each with an event name as argument, run the
// calls bound to that name.
class AnimationEventReceiver : public engine::ComponentOf<AnimationEventReceiver>, public engine::AnimationEventHandler {
public:
    static constexpr const char* EventFunction = "Execute";

    std::vector<AnimationEventArg> allAnimationEvents;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("allAnimationEvents", &AnimationEventReceiver::allAnimationEvents));
    }

    // The calls of the first entry of exactly this name; a name without one is logged as an error.
    void Execute(const std::string& eventName);

    bool onAnimationEvent(std::string_view function, std::string_view argument) override;
};

}  // namespace hexring
