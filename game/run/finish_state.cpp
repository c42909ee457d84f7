/*
 * Applies a named speed factor and selects the finish camera on entry, passes drags on to the
 * shared steering, and takes the factor off again on exit.
 */
#include "game/run/finish_state.h"

#include "engine/log.h"
#include "game/foundation/const_values.h"
#include "game/run/state_helpers.h"

namespace hexring {

void FinishState::OnStart() {
    StateHelpers::AddSpeedFactor(SpeedFactor, ConstValues::FinishStateSpeed);
    StateHelpers::SelectCamera("finishstate");
    engine::Log::info("Enter FinishState");
}

// Removal goes by the name used in OnStart, so the two must match or the factor stays on.
void FinishState::OnExit() { StateHelpers::RemoveSpeedFactor(SpeedFactor); }

void FinishState::OnDrag(engine::PointerEventData& eventData) { StateHelpers::SteerByDrag(eventData); }

}  // namespace hexring
