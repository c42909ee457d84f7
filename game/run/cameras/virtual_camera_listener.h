#pragma once

#include <string>
#include <tuple>

#include "engine/cameras/virtual_camera.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"

namespace hexring {

// Registers the virtual camera of its object with the scene's camera manager under a name, when
// created; with `initCam` it also makes the camera live.
class VirtualCameraListener : public engine::ComponentOf<VirtualCameraListener> {
public:
    std::string cameraName;
    bool initCam = false;
    // Found at registration.
    engine::Ref<engine::VirtualCamera> virtualCamera;

    static constexpr auto listenerFields() {
        using L = VirtualCameraListener;
        return std::make_tuple(engine::field("cameraName", &L::cameraName), engine::field("initCam", &L::initCam));
    }
    static constexpr auto fields() { return listenerFields(); }

    void Register();

protected:
    void awake() override { Register(); }
};

}  // namespace hexring
