/*
 * Defers the inherited Register to the level-created signal, by replacing the base's awake and not
 * calling it.
 */
#include "game/run/cameras/virtual_camera_listener_level_created.h"

#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/game_signals.h"

namespace hexring {
namespace {

const engine::ComponentType<VirtualCameraListenerLevelCreated> componentType("VirtualCameraListenerLevelCreated");

using Handler = engine::Delegate<void()>;

}  // namespace

void VirtualCameraListenerLevelCreated::awake() {
    // Register runs again on each signal, so the virtual camera and the manager are looked up
    // afresh each time.
    GameSignals::LevelCreated.add(Handler::bind<&VirtualCameraListener::Register>(*this));
}

void VirtualCameraListenerLevelCreated::onDestroy() {
    GameSignals::LevelCreated.remove(Handler::bind<&VirtualCameraListener::Register>(*this));
}

}  // namespace hexring
