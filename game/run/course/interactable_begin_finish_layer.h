#pragma once

#include <tuple>

#include "engine/scene/component_of.h"
#include "game/run/player/i_interact_enter.h"

namespace hexring {

// The finish layer's trigger; guarded by the state, since the finish area outlives the level.
class InteractableBeginFinishLayer : public engine::ComponentOf<InteractableBeginFinishLayer>, public IInteractEnter {
public:
    static constexpr auto fields() { return std::tuple<>(); }

    void InteractEnter() override;
};

}  // namespace hexring
