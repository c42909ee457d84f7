/*
 * Adds a frame's share of `speed` to the local Euler angles at each update, so the turn rate does
 * not depend on the frame rate.
 */
#include "game/run/effects/rotation_fx.h"

#include "engine/engine.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component_types.h"

namespace hexring {
namespace {

const engine::ComponentType<RotationFX> componentType("RotationFX");

}  // namespace

void RotationFX::update() {
    const float turn = speed * engine::Engine::current().clock().deltaTime();
    // At speed 90, direction (0, 1, 0) and a frame of 0.5 seconds, y gains 45. The direction is
    // not normalised, so its length scales the turn as well.
    transform().setLocalRotation(engine::Quaternion::euler(transform().localRotation().eulerAngles() + direction * turn));
}

}  // namespace hexring
