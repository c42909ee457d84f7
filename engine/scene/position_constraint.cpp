/*
 * Sets the object's world position through Transform::setPosition, which converts it to the
 * parent's space, so the constraint also holds for parented objects.
 */
#include "engine/scene/position_constraint.h"

#include "engine/scene/component_types.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

const ComponentType<PositionConstraint> componentType("PositionConstraint");

}  // namespace

void PositionConstraint::apply() {
    const GameObject* followed = source.get();
    if (!followed) return;
    transform().setPosition(followed->transform().position() + offset);
}

}  // namespace engine
