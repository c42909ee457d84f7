/*
 * Puts the run's speed factor in place on entry and takes it off on exit under the same key, so it
 * does not carry over into the next state.
 */
#include "game/run/run_state.h"

#include "engine/log.h"
#include "game/foundation/const_values.h"
#include "game/run/state_helpers.h"

namespace hexring {

void RunState::OnStart() {
    StateHelpers::AddSpeedFactor(SpeedFactor, ConstValues::RunStateSpeed);
    StateHelpers::SelectCamera("default");
    engine::Log::info("Enter RunState");
}

void RunState::OnExit() { StateHelpers::RemoveSpeedFactor(SpeedFactor); }

void RunState::OnDrag(engine::PointerEventData& eventData) { StateHelpers::SteerByDrag(eventData); }

}  // namespace hexring
