/*
 * Computes a placement in a fixed order: the followed position, then the rotation seen from that
 * position, then noise on the resulting pose alone. Enabling and disabling enter and remove the
 * camera in the engine's camera system, which decides whether it is live.
 */
#include "engine/cameras/virtual_camera.h"

#include "engine/cameras/camera_noise.h"
#include "engine/engine.h"
#include "engine/scene/component_types.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

const ComponentType<VirtualCamera> componentType("VirtualCamera");

}  // namespace

CameraPose VirtualCamera::evaluate() {
    Transform& own = transform();
    Vector3 position = own.position();
    if (GameObject* target = follow.get()) {
        const Transform& t = target->transform();
        // In target space an offset of (0, 2, -5) becomes (0, 2, 5) when the target has turned 180
        // degrees about the up axis.
        position = t.position() + (followSpace == FollowSpace::Target ? t.rotation() * followOffset : followOffset);
        own.setPosition(position);
    }
    Quaternion rotation = own.rotation();
    if (GameObject* target = lookAt.get()) {
        const Vector3 direction = target->transform().position() + lookAtOffset - position;
        // Within about 0.00001 units of the look point there is no usable direction, so the camera
        // keeps its present rotation.
        if (direction.sqrMagnitude() > 1e-10f) {
            rotation = Quaternion::lookRotation(direction, Vector3::up());
            own.setRotation(rotation);
        }
    }
    CameraPose pose{position, rotation, fieldOfView};
    if (auto* noise = getComponent<CameraNoise>(); noise && noise->enabled()) noise->apply(pose);
    return pose;
}

bool VirtualCamera::isLive() const {
    auto* engine = Engine::tryCurrent();
    return engine && engine->cameras().liveCamera() == this;
}

void VirtualCamera::onEnable() { Engine::current().cameras().add(*this); }

void VirtualCamera::onDisable() {
    // With no current engine there is no list to leave, so disabling does nothing then.
    if (auto* engine = Engine::tryCurrent()) engine->cameras().remove(*this);
}

}  // namespace engine
