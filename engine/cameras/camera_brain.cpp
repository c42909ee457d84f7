/*
 * Each update asks the camera system for the live virtual camera, starts a blend or cuts if it
 * differs from the last one, and then moves this object to the resulting pose. The pose shown last
 * is kept between updates, as a new blend starts from it. Without a live camera an update changes
 * nothing, so a running blend waits as well.
 */
#include "engine/cameras/camera_brain.h"

#include "engine/cameras/camera.h"
#include "engine/engine.h"
#include "engine/math/mathf.h"
#include "engine/scene/component_types.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

const ComponentType<CameraBrain> componentType("CameraBrain");

// Smoothstep: flat at both ends, so the view gathers and loses speed gently. A t of 0.25 gives
// 0.0625 * 2.5 = 0.156.
float ease(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

float CameraBrain::blendProgress() const {
    if (!_blending || !(_duration > 0.0f)) return 1.0f;
    return ease(Mathf::clamp01(_elapsed / _duration));
}

void CameraBrain::updatePose(float deltaTime) {
    VirtualCamera* live = Engine::current().cameras().liveCamera();
    if (!live) return;
    bool started = false;
    if (live != _live.get()) {
        // The very first pose has nothing to blend from, so it is a cut, as is a blend time of 0.
        if (_hasPose && live->blendTime > 0.0f) {
            if (_blending) _from.reset();  // cut short: on from where the view is
            else _from = _live;
            // Still the previous update's pose, since `_pose` is only replaced further down.
            _fromPose = _pose;
            _elapsed = 0.0f;
            _duration = live->blendTime;
            _blending = true;
            started = true;
        } else {
            _blending = false;
            _from.reset();
        }
        _live = live;
    }
    CameraPose pose = live->evaluate();
    if (_blending) {
        // The update that starts a blend stays at t = 0, so the view leaves from exactly where it
        // was.
        if (!started) _elapsed += deltaTime;
        // Once the camera being left is gone, its last pose stays in use and the blend can finish.
        if (VirtualCamera* from = _from.get()) _fromPose = from->evaluate();
        const float t = Mathf::clamp01(_elapsed / _duration);
        if (t >= 1.0f) {
            _blending = false;
            _from.reset();
        } else {
            pose = CameraPose::lerp(_fromPose, pose, ease(t));
        }
    }
    _pose = pose;
    _hasPose = true;
    Transform& own = transform();
    own.setPosition(pose.position);
    own.setRotation(pose.rotation);
    if (auto* camera = getComponent<Camera>()) camera->fieldOfView = pose.fieldOfView;
}

void CameraBrain::onEnable() { Engine::current().cameras().add(*this); }

void CameraBrain::onDisable() {
    if (auto* engine = Engine::tryCurrent()) engine->cameras().remove(*this);
}

}  // namespace engine
