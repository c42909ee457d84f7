/*
 * Passes the states' requests on to the speed effect, the camera manager and the player's movement
 * signal, keeping nothing between calls. The effect and the camera manager are looked up anew each
 * time, so a request made while one is absent is logged and dropped, not replayed later.
 */
#include "game/run/states/state_helpers.h"

#include "engine/log.h"
#include "engine/ui/pointer_event_data.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/stats/float_effect.h"
#include "game/run/cameras/camera_manager.h"

namespace hexring {

FloatEffect* StateHelpers::SpeedEffect() {
    FloatEffect* effect = PlayerSignals::GetSpeedEffect()();
    if (!effect) engine::Log::error("No speed modifier answers; the player's speed stays as it is");
    return effect;
}

// The name is the factor's key: RemoveSpeedFactor has to be given the same one to undo this.
void StateHelpers::AddSpeedFactor(const std::string& name, float value) {
    if (FloatEffect* effect = SpeedEffect()) effect->AddOrUpdateEffect(name, value);
}

void StateHelpers::RemoveSpeedFactor(const std::string& name) {
    if (FloatEffect* effect = SpeedEffect()) effect->RemoveEffect(name);
}

void StateHelpers::SelectCamera(const std::string& cameraName) {
    CameraManager* cameras = CameraManager::Instance();
    if (!cameras) {
        engine::Log::warning("No camera manager in the scene to select the camera " + cameraName);
        return;
    }
    cameras->SetVirtualCamera(cameraName);
}

// Uses the event's sideways delta with its sign, so steering is relative to the last movement and
// vertical motion is ignored.
void StateHelpers::SteerByDrag(const engine::PointerEventData& eventData) {
    PlayerSignals::MovePlayerHorizontal.raise(eventData.delta.x * ConstValues::HorizontalSensitivity);
}

}  // namespace hexring
