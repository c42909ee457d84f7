#pragma once

#include <tuple>

#include "engine/scene/component_of.h"
#include "engine/tasks/task.h"
#include "game/run/player/i_interact_enter.h"

namespace hexring {

// A saw on the course: each touch throws the player back for half a second; it breaks after
// `count` touches.
class InteractableSaw : public engine::ComponentOf<InteractableSaw>, public IInteractEnter {
public:
    static constexpr const char* SpeedFactor = "obstacle_saw";
    static constexpr float KnockBack = -5.0f;
    static constexpr float KnockSeconds = 0.5f;

    int count = 1;

    static constexpr auto fields() { return std::make_tuple(engine::field("count", &InteractableSaw::count)); }

    void InteractEnter() override;
};

}  // namespace hexring
