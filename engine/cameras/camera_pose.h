#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

// Where a camera is, where it looks, and its vertical field of view in degrees.
struct CameraPose {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f;

    // Position and field of view straight, rotation along the shorter arc.
    static CameraPose lerp(const CameraPose& a, const CameraPose& b, float t) {
        return {Vector3::lerp(a.position, b.position, t), Quaternion::slerp(a.rotation, b.rotation, t),
                a.fieldOfView + (b.fieldOfView - a.fieldOfView) * (t < 0 ? 0 : (t > 1 ? 1 : t))};
    }
};

}  // namespace engine
