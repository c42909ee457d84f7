/*
 * Moves an object towards its target a share at a time. start() snaps with a share of 1, then
 * either update() or the late-frame callback calls Follow() each frame, depending on the
 * lateUpdate flag, so the two do not both run in a frame unless the flag changes between them.
 * Follow() handles position, scale, Euler angles and quaternion in that order, and positionGoal()
 * converts between world and screen space when the follow type asks for it.
 */
#include "core/transform_follower.h"

#include <string>

#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component_types.h"
#include "engine/scene/transform.h"

namespace kelvaro {
namespace {

const engine::ComponentType<TransformFollower> componentType("TransformFollower");

}  // namespace

using engine::Quaternion;
using engine::Vector3;

void TransformFollower::onEnable() {
    if (!_cam) _cam = engine::Camera::main();
}

void TransformFollower::start() { Follow(1.0f); }

void TransformFollower::update() {
    if (!runOnce && !lateUpdate) Follow(smoothness);
}

void TransformFollower::onLateFrame() {
    if (!runOnce && lateUpdate) Follow(smoothness);
}

engine::Camera* TransformFollower::camera() {
    // The main camera may have come after this follower was enabled.
    if (!_cam) _cam = engine::Camera::main();
    return _cam.get();
}

Vector3 TransformFollower::positionGoal(const engine::GameObject& followed) {
    // The offset is added before any conversion, so it is in the target's space: pixels for a
    // screen target, world units for a world one.
    const Vector3 goal = followed.transform().position() + posOffset;
    switch (followType) {
        case FollowType::WorldToWorld:
        case FollowType::ScreenToScreen: return goal;
        // The first word names the follower's space, the second its target's.
        case FollowType::ScreenToWorld:
        case FollowType::WorldToScreen: {
            engine::Camera* cam = camera();
            if (!cam) {
                if (!_reportedMode) {
                    _reportedMode = true;
                    engine::Log::error("TransformFollower on " + name() +
                                       " has no camera for its screen conversion; following in world space");
                }
                return goal;
            }
            if (followType == FollowType::WorldToScreen) return cam->screenToWorldPoint(goal);
            Vector3 screen = cam->worldToScreenPoint(goal);
            screen.z = 0.0f;
            return screen;
        }
    }
    // Reached only when followType holds a number outside the enum. The report flag is shared with
    // the missing-camera message, so one follower logs at most one of the two.
    if (!_reportedMode) {
        _reportedMode = true;
        engine::Log::error("TransformFollower on " + name() + ": unknown follow type " +
                           std::to_string(static_cast<int>(followType)) + "; following in world space");
    }
    return goal;
}

void TransformFollower::Follow(float s) {
    engine::GameObject* followed = target.get();
    if (!followed) return;
    // The share applies per call, not per second. At 0.125, an object at 0 with its target at 8
    // goes to 1, then to 1.875.
    const float t = engine::Mathf::clamp01(s);
    engine::Transform& self = transform();
    const engine::Transform& other = followed->transform();

    if (positionAxis.Any()) {
        const Vector3 goal = positionGoal(*followed);
        const Vector3 current = self.position();
        // Starting from the current position leaves unchosen axes where they are, since blending a
        // value with itself changes nothing.
        Vector3 wanted = current;
        for (int axis = 0; axis < 3; ++axis) {
            // The clamp acts on the goal, not on the blended result, so an object outside the
            // limits moves in gradually.
            if (positionAxis.Has(axis)) wanted[axis] = clampedAxis.Apply(axis, goal[axis]);
        }
        self.setPosition(Vector3::lerpUnclamped(current, wanted, t));
    }

    if (scaleAxis.Any()) {
        // Scale is compared in local space, while position and rotation use world space.
        const Vector3 current = self.localScale();
        const Vector3 goal = other.localScale();
        Vector3 wanted = current;
        for (int axis = 0; axis < 3; ++axis) {
            if (scaleAxis.Has(axis)) wanted[axis] = goal[axis];
        }
        self.setLocalScale(Vector3::lerpUnclamped(current, wanted, t));
    }

    if (eulerAxis.Any()) {
        Vector3 angles = self.rotation().eulerAngles();
        const Vector3 goal = other.rotation().eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            if (eulerAxis.Has(axis)) angles[axis] = goal[axis];
        }
        self.setRotation(Quaternion::euler(angles));
    }

    if (quaternionAxis.Any()) {
        // Read after the Euler step, so with both kinds of axes chosen the blend starts from the
        // rotation just set.
        const Quaternion current = self.rotation();
        const Quaternion goalOf = other.rotation();
        Quaternion goal = current;
        if (quaternionAxis.x) goal.x = goalOf.x;
        if (quaternionAxis.y) goal.y = goalOf.y;
        if (quaternionAxis.z) goal.z = goalOf.z;
        self.setRotation(Quaternion::lerp(current, goal, t));
    }
}

}  // namespace kelvaro
