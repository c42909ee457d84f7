#pragma once

#include "engine/scene/component_of.h"
#include "game/run/cameras/virtual_camera_listener.h"

namespace hexring {

// A camera listener that registers at every level creation instead of when it is created: for
// cameras of the level template, and of the finish area, which outlives the scene and so meets a
// new camera manager with every level.
class VirtualCameraListenerLevelCreated
    : public engine::ComponentOf<VirtualCameraListenerLevelCreated, VirtualCameraListener> {
public:
    static constexpr auto fields() { return listenerFields(); }

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace hexring
