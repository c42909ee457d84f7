/*
 * Builds a world-space capsule as a core segment plus a radius, and checks the direction setting
 * after loading.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"

namespace engine {

void CapsuleCollider::readFields(const Json& fields) {
    ComponentOf::readFields(fields);
    if (direction < 0 || direction > 2) {
        Log::error("CapsuleCollider " + name() + ": direction must be 0, 1 or 2, got " + std::to_string(direction) +
                   "; using 1 (y)");
        direction = 1;
    }
}

detail::ConvexShape CapsuleCollider::shapeAt(const detail::WorldPose& pose) const {
    const Vector3 scale = pose.scale;
    // Direction can also be written without passing through readFields, so it is checked again
    // before indexing.
    const int axis = direction >= 0 && direction <= 2 ? direction.get() : 1;
    float across = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (i != axis) across = std::max(across, std::fabs(scale[i]));
    }
    const float r = std::max(0.0f, radius.get()) * across;
    // Height 2 and radius 0.5 leave a half segment of 0.5; a height below the diameter leaves
    // none, making a sphere.
    const float halfHeight = std::max(std::fabs(height * scale[axis]) * 0.5f, r);
    return detail::ConvexShape::segment(pose.point(center), pose.axes[axis] * (halfHeight - r), r);
}

}  // namespace engine
