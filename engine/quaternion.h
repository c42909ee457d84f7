/*
 * Builds and combines rotations held as four floats, with identity as the default value. Angles
 * come in as degrees around an axis, products chain rotations, and multiplying by a vector rotates
 * it.
 */
#pragma once

#include <cmath>

#include "engine/vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    static Quaternion angleAxis(float degrees, Vector3 axis) {
        // Dividing by the length lets the axis have any non-zero size: 180 degrees around (0, 2,
        // 0) gives m = 2, s = 0.5 and so y = 1, w near 0.
        const float m = axis.magnitude();
        if (m <= 0.0f) return identity();
        const float half = degrees * 0.5f * 3.14159265358979f / 180.0f;
        const float s = std::sin(half) / m;
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
    }

    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }

    // Expects a unit quaternion, since nothing here divides by the length.
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 u{x, y, z};
        const Vector3 t = Vector3::cross(u, v) * 2.0f;
        return v + t * w + Vector3::cross(u, t);
    }

    // Dividing by the squared length inverts non-unit quaternions too.
    static constexpr Quaternion inverse(Quaternion q) {
        const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
        if (n <= 0.0f) return identity();
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }

    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
