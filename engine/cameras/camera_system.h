#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/ref.h"

namespace engine {

class Camera;
class CameraBrain;
class VirtualCamera;

// The engine's cameras: which virtual camera is live, the main camera, the screen size the
// projections use, and the camera step of the frame (run first in the layout phase, after the
// late-frame callbacks), in which every camera brain takes the live camera's pose.
class CameraSystem {
public:
    static constexpr Vector2 defaultScreenSize{540.0f, 960.0f};

    CameraSystem();
    ~CameraSystem();
    CameraSystem(const CameraSystem&) = delete;
    CameraSystem& operator=(const CameraSystem&) = delete;

    // In pixels; a size that is not positive is logged and changes nothing.
    Vector2 screenSize() const { return _screenSize; }
    void setScreenSize(Vector2 size);

    // Null when there is none; for use at once, not to keep.
    Camera* mainCamera() const;
    VirtualCamera* liveCamera() const;
    // The first enabled virtual camera whose object has that name.
    VirtualCamera* findVirtualCamera(std::string_view name) const;

    void update(float deltaTime);

    // Kept by the components themselves while they are enabled.
    void add(Camera& camera);
    void remove(Camera& camera);
    void add(VirtualCamera& camera);
    void remove(VirtualCamera& camera);
    void add(CameraBrain& brain);
    void remove(CameraBrain& brain);

private:
    struct Enabled {
        Ref<VirtualCamera> camera;
        std::uint64_t order;
    };

    std::vector<Ref<Camera>> _cameras;
    std::vector<Enabled> _virtualCameras;
    std::vector<Ref<CameraBrain>> _brains;
    std::uint64_t _enableCount = 0;
    Vector2 _screenSize = defaultScreenSize;
};

}  // namespace engine
