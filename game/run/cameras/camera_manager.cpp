/*
 * Holds the registered camera listeners in a list and switches the view by disabling the selected
 * virtual camera and enabling another. Listeners add themselves through RegisterCamera; a switch
 * by name resolves to a list index and then follows the same path as a switch by index. The shake
 * and the selected-camera getter work on whatever the last successful switch selected, so before
 * the first switch there is nothing to shake. The projection methods are independent of that list
 * and use the scene's main camera.
 */
#include "game/run/cameras/camera_manager.h"

#include <cmath>

#include "engine/cameras/camera_noise.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/tasks/wait.h"
#include "engine/ui/screen.h"
#include "game/run/cameras/virtual_camera_listener.h"

namespace hexring {
namespace {

const engine::ComponentType<CameraManager> componentType("CameraManager");

}  // namespace

void CameraManager::awake() { mainCamera = engine::Ref<engine::Camera>(engine::Camera::main()); }

void CameraManager::RegisterCamera(VirtualCameraListener& listener) {
    _allVirtualCameras.emplace_back(listener);
}

void CameraManager::SetVirtualCamera(const std::string& camName, const Selected& onSelected) {
    // Goes in registration order and skips entries whose listener is gone; they keep their place,
    // so indices do not shift.
    for (std::size_t i = 0; i < _allVirtualCameras.size(); ++i) {
        const VirtualCameraListener* listener = _allVirtualCameras[i].get();
        if (listener && listener->cameraName == camName) {
            SetVirtualCamera(static_cast<int>(i), onSelected);
            return;
        }
    }
}

void CameraManager::SetVirtualCamera(int index, const Selected& onSelected) {
    if (index < 0 || static_cast<std::size_t>(index) >= _allVirtualCameras.size()) {
        engine::Log::error("No virtual camera registered at " + std::to_string(index));
        return;
    }
    // Everything is checked before anything is switched, so a failed call leaves the present
    // camera live and does not run the callback.
    VirtualCameraListener* listener = _allVirtualCameras[static_cast<std::size_t>(index)].get();
    engine::VirtualCamera* next = listener ? listener->virtualCamera.get() : nullptr;
    if (!next) {
        engine::Log::error("The camera listener at " + std::to_string(index) + " has no virtual camera");
        return;
    }
    // Off comes before on: when the selected camera is chosen again it ends up enabled, whereas
    // the reverse order would leave it off.
    if (engine::VirtualCamera* current = _selectedVirtualCamera.get()) current->setEnabled(false);
    _selectedVirtualCamera = engine::Ref<engine::VirtualCamera>(*next);
    next->setEnabled(true);
    if (onSelected) onSelected(*next);
}

engine::Task<> CameraManager::CameraShake(float seconds, float power) {
    engine::VirtualCamera* selected = _selectedVirtualCamera.get();
    // The noise is held from here on, so a camera switch during the wait still resets the camera
    // that was shaken.
    engine::Ref<engine::CameraNoise> noise(selected ? selected->getComponent<engine::CameraNoise>() : nullptr);
    if (!noise) co_return;
    noise->amplitudeGain = power;
    // Cut down to whole milliseconds: 0.2505 s waits 0.25 s, and less than a millisecond waits 0.
    co_await engine::sleepRealtime(std::floor(seconds * 1000.0f) / 1000.0);
    // The camera may have gone with its scene meanwhile.
    if (engine::CameraNoise* still = noise.get()) still->amplitudeGain = 0.0f;
}

engine::Vector3 CameraManager::WorldToScreenPoint(engine::Vector3 worldPosition) const {
    const engine::Camera* camera = mainCamera.get();
    // The stored camera may be gone, so the current main camera is looked up as a fallback.
    if (!camera) camera = engine::Camera::main();
    if (!camera) {
        engine::Log::error("No main camera to project a point onto the screen");
        return engine::Vector3::zero();
    }
    return camera->worldToScreenPoint(worldPosition);
}

// The camera projects onto the window's pixels; the UI's screen spans the same view.
engine::Vector2 CameraManager::WorldToCanvasPoint(engine::Vector3 worldPosition) const {
    const engine::Vector3 pixel = WorldToScreenPoint(worldPosition);
    const engine::Vector2 pixels = engine::Camera::screenSize();
    // Without a window size there is nothing to scale by, and dividing would fail, so the raw
    // pixels are returned. Otherwise, with a window 1000 wide and a UI screen 500 wide, pixel 400
    // becomes 200.
    if (pixels.x <= 0.0f || pixels.y <= 0.0f) return {pixel.x, pixel.y};
    return {pixel.x * engine::Screen::width() / pixels.x, pixel.y * engine::Screen::height() / pixels.y};
}

}  // namespace hexring
