/*
 * Keeps the stick's whole state in two transforms: the base's and the handle's. A touch places and
 * reveals the base, drags move the handle within reach of it, and the steering direction is read
 * back from the gap between the two.
 */
#include "game/run/states/joystick.h"

#include "engine/log.h"
#include "engine/scene/component_types.h"

namespace hexring {
namespace {

const engine::ComponentType<Joystick> componentType("Joystick");

}  // namespace

// Only the direction counts, not how far the handle is pushed: with maxDif 150, a handle 30 right
// and 40 up of the base gives (0.6, 0.8, 0), the same as one at 90 and 120.
engine::Vector3 Joystick::GetAxis() const {
    const engine::GameObject* handle = joystickHandle.get();
    if (!handle || maxDif <= 0.0f) return engine::Vector3::zero();
    const engine::Vector3 v = (handle->transform().position() - transform().position()) / maxDif;
    return v.magnitude() > 0.00001f ? v / v.magnitude() : engine::Vector3::zero();
}

void Joystick::ResetJoystick() {
    if (engine::GameObject* handle = joystickHandle.get()) handle->transform().setLocalPosition(engine::Vector3::zero());
    transform().setLocalScale(engine::Vector3::zero());
}

void Joystick::SetJoystickPosition(engine::Vector2 screenPosition) {
    transform().setPosition({screenPosition.x, screenPosition.y, 0.0f});
    transform().setLocalScale(engine::Vector3::one());
}

void Joystick::SetJoystickHandlePosition(engine::Vector2 screenPosition) {
    engine::GameObject* handle = joystickHandle.get();
    if (!handle) {
        engine::Log::error("The joystick " + gameObject().name() + " has no handle");
        return;
    }
    const engine::Vector3 pointer{screenPosition.x, screenPosition.y, 0.0f};
    const engine::Vector3 base = transform().position();
    engine::Vector3 offset{pointer.x - base.x, pointer.y - base.y, 0.0f};
    if (offset.magnitude() > maxDif) offset = offset / offset.magnitude() * maxDif;
    handle->transform().setPosition(base + offset);
    // Reached with the handle already clamped, so the base trails only once the finger is more
    // than twice maxDif away. With maxDif 150 and the finger 400 to the right, the handle goes to
    // 150, the remaining 250 is too much, and the base moves to 250.
    if (!isPinned && engine::Vector3::distance(pointer, handle->transform().position()) > maxDif) {
        transform().setPosition(pointer - offset);
    }
}

}  // namespace hexring
