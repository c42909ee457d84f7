#pragma once

#include <tuple>
#include <vector>

#include "engine/scene/component_of.h"
#include "engine/ui/canvas.h"
#include "game/foundation/signals/state_enum.h"

namespace hexring {

// Draws its object's canvas only in the listed game states. The object stays active, so what it
// holds keeps listening while it is not drawn (the run HUD hears the wand's set-up in the menu).
class StateCanvasSwitch : public engine::ComponentOf<StateCanvasSwitch> {
public:
    std::vector<StateEnum> shownStates;

    static constexpr auto fields() { return std::make_tuple(engine::field("shownStates", &StateCanvasSwitch::shownStates)); }

    void StateChange(StateEnum oldState, StateEnum newState);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void Show(bool shown);
};

}  // namespace hexring
