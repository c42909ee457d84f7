#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform.h"

namespace engine::detail {

// A transform's world position, rotation axes and scale, read once for a collider's shape.
struct WorldPose {
    Vector3 position;
    Vector3 axes[3];  // the rotated right, up and forward
    Vector3 scale;

    static WorldPose of(const Transform& t) {
        WorldPose p;
        p.position = t.position();
        p.scale = t.lossyScale();
        const Quaternion q = t.rotation();
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        p.axes[0] = {1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)};
        p.axes[1] = {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)};
        p.axes[2] = {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)};
        return p;
    }

    // A point in the object's local space, in the world.
    Vector3 point(Vector3 local) const {
        return position + axes[0] * (scale.x * local.x) + axes[1] * (scale.y * local.y) + axes[2] * (scale.z * local.z);
    }
};

}  // namespace engine::detail
