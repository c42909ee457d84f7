#pragma once

#include <tuple>

#include "engine/scene/component_of.h"
#include "game/run/player/i_interact_exit.h"
#include "game/run/player/i_interact_stay.h"

namespace hexring {

// A treadmill on the course: the player's speed is multiplied while the player stands on it.
class InteractableTreadMill : public engine::ComponentOf<InteractableTreadMill>, public IInteractStay, public IInteractExit {
public:
    static constexpr const char* SpeedFactor = "treadMill";

    float multiplier = 1.0f;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("multiplier", &InteractableTreadMill::multiplier));
    }

    void InteractStay() override;
    void InteractExit() override;
};

}  // namespace hexring
