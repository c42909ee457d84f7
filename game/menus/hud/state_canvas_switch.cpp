/*
 * Shows the object's canvas only while the game is in one of shownStates. The canvas starts
 * hidden, and each state change decides anew from the new state alone; an empty list keeps it
 * hidden.
 */
#include "game/menus/hud/state_canvas_switch.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/game_signals.h"

namespace hexring {
namespace {

const engine::ComponentType<StateCanvasSwitch> componentType("StateCanvasSwitch");

using StateHandler = engine::Delegate<void(StateEnum, StateEnum)>;

}  // namespace

void StateCanvasSwitch::awake() {
    // Hidden first, since the current state is not asked for and the next change decides.
    Show(false);
    GameSignals::stateChange.add(StateHandler::bind<&StateCanvasSwitch::StateChange>(*this));
}

void StateCanvasSwitch::onDestroy() {
    GameSignals::stateChange.remove(StateHandler::bind<&StateCanvasSwitch::StateChange>(*this));
}

void StateCanvasSwitch::StateChange(StateEnum, StateEnum newState) {
    Show(std::find(shownStates.begin(), shownStates.end(), newState) != shownStates.end());
}

void StateCanvasSwitch::Show(bool shown) {
    // Only the canvas component is switched; the object itself stays active.
    if (engine::Canvas* canvas = gameObject().getComponent<engine::Canvas>()) canvas->setEnabled(shown);
    else engine::Log::error("StateCanvasSwitch: " + gameObject().name() + " has no canvas to show");
}

}  // namespace hexring
