/*
 * Builds the world-space box from the collider's settings and a pose.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

namespace engine {

detail::ConvexShape BoxCollider::shapeAt(const detail::WorldPose& pose) const {
    const Vector3 extent = size;
    // Mirrored scales must still give positive halves: size 2 at scale -3 becomes 3.
    const Vector3 half{std::fabs(pose.scale.x * extent.x) * 0.5f, std::fabs(pose.scale.y * extent.y) * 0.5f,
                       std::fabs(pose.scale.z * extent.z) * 0.5f};
    return detail::ConvexShape::box(pose.point(center), pose.axes, half);
}

}  // namespace engine
