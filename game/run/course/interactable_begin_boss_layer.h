#pragma once

#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "game/run/player/i_interact_enter.h"

namespace hexring {

// The boss arena's trigger: walks the player to the arena's entry point with the controls off,
// then starts the boss state. Guarded by the state.
class InteractableBeginBossLayer : public engine::ComponentOf<InteractableBeginBossLayer>, public IInteractEnter {
public:
    static constexpr float CentreSeconds = 0.2f;
    static constexpr float EntrySeconds = 0.3f;

    // The arena entry point.
    engine::Ref<engine::GameObject> target;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("target", &InteractableBeginBossLayer::target));
    }

    void InteractEnter() override;
};

}  // namespace hexring
