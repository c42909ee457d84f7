#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/world_pose.h"

namespace engine {

detail::ConvexShape SphereCollider::worldShape() const {
    const auto pose = detail::WorldPose::of(transform());
    const Vector3 s = pose.scale;
    const float grow = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return detail::ConvexShape::point(pose.point(center), std::max(0.0f, radius) * grow);
}

}  // namespace engine
