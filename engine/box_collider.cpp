/*
 * Builds the box's world-space shape from its transform: the centre is scaled, then rotated, then
 * moved, and the axes are the rotated unit axes.
 */
#include "engine/box_collider.h"

#include <cmath>

#include "engine/transform.h"

namespace engine {

detail::ConvexShape BoxCollider::worldShape() const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    const Quaternion rotation = t.rotation();
    const Vector3 centerWorld = t.position() + rotation * Vector3::scale(scale, center);
    const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(), rotation * Vector3::forward()};
    // A negative scale mirrors the centre but must not make an extent negative.
    const Vector3 half{std::fabs(scale.x * size.x) * 0.5f, std::fabs(scale.y * size.y) * 0.5f,
                       std::fabs(scale.z * size.z) * 0.5f};
    return detail::ConvexShape::box(centerWorld, axes, half);
}

}  // namespace engine
