#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "engine/cameras/camera.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/tasks/task.h"

namespace hexring {

class VirtualCameraListener;

// The named virtual cameras of the scene and the level, one of them live at a time; the shake of
// the live one; world points on the screen. One per game scene.
class CameraManager : public engine::ComponentOf<CameraManager, kelvaro::MonoSingleton<CameraManager>> {
public:
    using Selected = std::function<void(engine::VirtualCamera&)>;

    // The scene's main camera, found when the manager is created.
    engine::Ref<engine::Camera> mainCamera;

    static constexpr auto fields() { return std::tuple<>(); }

    void RegisterCamera(VirtualCameraListener& listener);
    // The first registered camera of that name; an unknown name changes nothing.
    void SetVirtualCamera(const std::string& camName, const Selected& onSelected = {});
    // Switches the selected camera off and the one at `index` on.
    void SetVirtualCamera(int index, const Selected& onSelected);
    // Shakes the live camera for `seconds` of real time; a camera without noise does not shake.
    engine::Task<> CameraShake(float seconds, float power);
    engine::Vector3 WorldToScreenPoint(engine::Vector3 worldPosition) const;
    // The same point on the UI's reference screen, where the menus are laid out.
    engine::Vector2 WorldToCanvasPoint(engine::Vector3 worldPosition) const;

    engine::VirtualCamera* SelectedVirtualCamera() const { return _selectedVirtualCamera.get(); }
    const std::vector<engine::Ref<VirtualCameraListener>>& allVirtualCameras() const { return _allVirtualCameras; }

protected:
    void awake() override;

private:
    std::vector<engine::Ref<VirtualCameraListener>> _allVirtualCameras;
    engine::Ref<engine::VirtualCamera> _selectedVirtualCamera;
};

}  // namespace hexring
