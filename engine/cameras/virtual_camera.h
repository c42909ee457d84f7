#pragma once

#include <tuple>

#include "engine/cameras/camera_pose.h"
#include "engine/cameras/follow_space.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"

namespace engine {

// A camera placement the main camera can take. Of the enabled virtual cameras the one with the
// highest priority is live, and of those the one enabled most recently: with equal priorities,
// enabling a camera makes it live. The main camera blends to a newly live camera over that
// camera's `blendTime` (seconds of game time; 0 cuts).
//
// With a `follow` target the camera sits at the target's position plus `followOffset`; without
// one it stays where its own transform is. With a `lookAt` target it turns to look at the target's
// position plus `lookAtOffset` (world up kept up); without one it keeps its own rotation. The
// camera moves its own transform to the placement it computes. A CameraNoise on the same object
// shakes the view on top, without moving the transform.
class VirtualCamera : public ComponentOf<VirtualCamera> {
public:
    int priority = 10;
    Ref<GameObject> follow;
    Vector3 followOffset;
    FollowSpace followSpace = FollowSpace::World;
    Ref<GameObject> lookAt;
    Vector3 lookAtOffset;
    float fieldOfView = 60.0f;
    float blendTime = 0.0f;

    static constexpr auto fields() {
        using V = VirtualCamera;
        return std::make_tuple(field("priority", &V::priority), field("follow", &V::follow),
                               field("followOffset", &V::followOffset), field("followSpace", &V::followSpace),
                               field("lookAt", &V::lookAt), field("lookAtOffset", &V::lookAtOffset),
                               field("fieldOfView", &V::fieldOfView), field("blendTime", &V::blendTime));
    }

    // The placement now, noise included; moves the transform as said above.
    CameraPose evaluate();
    bool isLive() const;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
