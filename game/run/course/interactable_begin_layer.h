#pragma once

#include <tuple>

#include "engine/scene/component_of.h"
#include "game/run/player/i_interact_enter.h"

namespace hexring {

// The begin trigger of a course layer: the player's first entry starts the nearest layer above.
class InteractableBeginLayer : public engine::ComponentOf<InteractableBeginLayer>, public IInteractEnter {
public:
    static constexpr auto fields() { return std::tuple<>(); }

    void InteractEnter() override;
    bool Used() const { return _used; }

private:
    bool _used = false;
};

}  // namespace hexring
