/*
 * Finds the virtual camera on its own object, then adds this listener to the camera manager and,
 * if flagged, selects it.
 */
#include "game/run/cameras/virtual_camera_listener.h"

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "game/run/cameras/camera_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<VirtualCameraListener> componentType("VirtualCameraListener");

}  // namespace

void VirtualCameraListener::Register() {
    virtualCamera = engine::Ref<engine::VirtualCamera>(getComponent<engine::VirtualCamera>());
    // Registration goes on regardless; the manager refuses to select an entry without a virtual
    // camera.
    if (!virtualCamera) engine::Log::error("The camera " + cameraName + " has no virtual camera on its object");
    CameraManager* cameras = CameraManager::Instance();
    if (!cameras) {
        engine::Log::error("No camera manager to register the camera " + cameraName + " with");
        return;
    }
    cameras->RegisterCamera(*this);
    // Must follow the registration, because the manager searches its list by name. If an earlier
    // listener has the same name, that one is selected.
    if (initCam) cameras->SetVirtualCamera(cameraName);
}

}  // namespace hexring
