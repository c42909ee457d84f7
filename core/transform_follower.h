#pragma once

#include "core/follow_type.h"
#include "core/my_axis.h"
#include "core/my_clamp.h"
#include "engine/cameras/camera.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"

namespace kelvaro {

namespace detail {

// Takes the engine's late-frame callback under another name, so that the follower can keep its
// editor field called `lateUpdate`.
class LateFrameHook : public engine::Component {
protected:
    void lateUpdate() override { onLateFrame(); }
    virtual void onLateFrame() {}
};

}  // namespace detail

// Makes its object follow another one's position, scale and rotation on chosen axes, with
// clamps, an offset and smoothing. Snaps once before its first frame, then follows every frame
// (or only that once with `runOnce`).
//
// Screen points are the camera's: pixels from the bottom-left corner, z the distance in front of
// it. A follower in screen space takes its world target's screen point with z 0; one in world
// space takes the world point of its screen target, z giving the distance. The camera is `_cam`,
// the main camera when that is unset; without either a follower says so once and follows in
// world space.
class TransformFollower : public engine::ComponentOf<TransformFollower, detail::LateFrameHook> {
public:
    engine::Ref<engine::GameObject> target;
    MyAxis positionAxis;
    MyAxis scaleAxis;
    MyAxis eulerAxis;
    MyAxis quaternionAxis;
    MyClamp clampedAxis;
    engine::Vector3 posOffset;
    engine::Ref<engine::Camera> _cam;
    FollowType followType = FollowType::WorldToWorld;
    bool lateUpdate = false;
    bool runOnce = false;
    float smoothness = 0.125f;

    static constexpr auto fields() {
        using T = TransformFollower;
        return std::make_tuple(engine::field("target", &T::target), engine::field("positionAxis", &T::positionAxis),
                               engine::field("scaleAxis", &T::scaleAxis), engine::field("eulerAxis", &T::eulerAxis),
                               engine::field("quaternionAxis", &T::quaternionAxis),
                               engine::field("clampedAxis", &T::clampedAxis), engine::field("posOffset", &T::posOffset),
                               engine::field("_cam", &T::_cam), engine::field("followType", &T::followType), engine::field("lateUpdate", &T::lateUpdate),
                               engine::field("runOnce", &T::runOnce), engine::field("smoothness", &T::smoothness));
    }

    // Moves `s` (clamped to [0, 1]) of the way towards the target: position, scale, Euler
    // angles (at once) and quaternion, each when its axes choose any. Nothing without a target.
    void Follow(float s);

protected:
    void onEnable() override;
    void start() override;
    void update() override;
    void onLateFrame() override;

private:
    engine::Vector3 positionGoal(const engine::GameObject& followed);

    engine::Camera* camera();

    bool _reportedMode = false;
};

}  // namespace kelvaro
