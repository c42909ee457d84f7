#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/physics/world_pose.h"

namespace engine {

detail::ConvexShape BoxCollider::worldShape() const {
    const auto pose = detail::WorldPose::of(transform());
    const Vector3 half{std::fabs(pose.scale.x * size.x) * 0.5f, std::fabs(pose.scale.y * size.y) * 0.5f,
                       std::fabs(pose.scale.z * size.z) * 0.5f};
    return detail::ConvexShape::box(pose.point(center), pose.axes, half);
}

}  // namespace engine
