/*
 * Gives a ball its world shape: a point core with a scaled radius.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

detail::ConvexShape SphereCollider::shapeAt(const detail::WorldPose& pose) const {
    const Vector3 s = pose.scale;
    const float grow = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    // A negative radius counts as 0.
    return detail::ConvexShape::point(pose.point(center), std::max(0.0f, radius.get()) * grow);
}

}  // namespace engine
