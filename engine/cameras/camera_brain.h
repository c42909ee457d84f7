#pragma once

#include "engine/cameras/camera_pose.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/ref.h"
#include "engine/scene/component.h"

namespace engine {

// Puts its object (the main camera's) where the live virtual camera is, every frame after the
// late-frame callbacks, and gives a Camera on the same object the live field of view. When another
// camera goes live it blends over that camera's blend time (eased in and out, on game time) from
// the camera it leaves, which it keeps following while it exists; a blend cut short by yet another
// camera blends on from wherever the view was. Without a live camera the view stays put.
class CameraBrain : public Component {
public:
    // The camera the view follows (the one it blends to, during a blend).
    VirtualCamera* activeCamera() const { return _live.get(); }
    bool isBlending() const { return _blending; }
    // 0 to 1 through the current blend (eased); 1 when not blending.
    float blendProgress() const;
    const CameraPose& pose() const { return _pose; }

    // One frame of `deltaTime` seconds of game time; the engine calls it.
    void updatePose(float deltaTime);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Ref<VirtualCamera> _live;
    Ref<VirtualCamera> _from;
    CameraPose _fromPose;
    CameraPose _pose;
    float _elapsed = 0.0f;
    float _duration = 0.0f;
    bool _blending = false;
    bool _hasPose = false;
};

}  // namespace engine
