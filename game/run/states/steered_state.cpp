/*
 * Applies a named speed factor and a camera on entering; leaving takes back only the factor, so
 * the camera stays until another one is selected.
 */
#include "game/run/states/steered_state.h"

#include "engine/log.h"
#include "game/run/states/state_helpers.h"

namespace hexring {

void SteeredState::OnStart() {
    StateHelpers::AddSpeedFactor(_speedFactor, _speed);
    StateHelpers::SelectCamera(_cameraName);
    engine::Log::info(_enterLog);
}

void SteeredState::OnExit() { StateHelpers::RemoveSpeedFactor(_speedFactor); }

void SteeredState::OnDrag(engine::PointerEventData& eventData) { StateHelpers::SteerByDrag(eventData); }

}  // namespace hexring
