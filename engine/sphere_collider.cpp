/*
 * Builds the collider's world-space sphere as a point with a radius, grown by the largest absolute
 * axis scale: radius 0.5 under scale (1, -3, 2) becomes 1.5.
 */
#include "engine/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/transform.h"

namespace engine {

detail::ConvexShape SphereCollider::worldShape() const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    const Vector3 centerWorld = t.position() + t.rotation() * Vector3::scale(scale, center);
    const float grow = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return detail::ConvexShape::point(centerWorld, std::max(0.0f, radius) * grow);
}

}  // namespace engine
