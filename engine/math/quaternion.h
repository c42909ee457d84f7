/*
 * Rotates vectors and composes rotations with four floats. The inline product, vector rotation and
 * inverse work straight on the components, and nothing here normalizes for them, so a caller whose
 * products drift from unit length has to call normalized(). The default value is the identity.
 */
#pragma once

#include "engine/math/vector3.h"

namespace engine {

// Rotations. Euler angles are in degrees and apply about z, then x, then y, as the editor's do.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    static Quaternion angleAxis(float degrees, Vector3 axis);
    static Quaternion euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion euler(Vector3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }
    // Euler angles in [0, 360).
    Vector3 eulerAngles() const;
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion fromToRotation(Vector3 from, Vector3 to);

    static constexpr float dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle between two rotations in degrees.
    static float angle(Quaternion a, Quaternion b);
    Quaternion normalized() const;
    static Quaternion slerp(Quaternion a, Quaternion b, float t);
    static Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion lerp(Quaternion a, Quaternion b, float t);
    static Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    // Products read right to left: (a * b) * v turns v by b first and then by a, so swapping the
    // factors changes the result.
    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }

    // Rotates without building a matrix, and expects a unit quaternion. For 90 degrees about y,
    // (0, 0.707, 0, 0.707), and v = (0, 0, 1), t is (1.414, 0, 0), v + t * w is (1, 0, 1) and
    // cross(u, t) is (0, 0, -1), giving (1, 0, 0).
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 u{x, y, z};
        const Vector3 t = Vector3::cross(u, v) * 2.0f;
        return v + t * w + Vector3::cross(u, t);
    }

    static constexpr Quaternion inverse(Quaternion q) {
        const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
        if (n <= 0.0f) return identity();
        // Dividing by the squared length makes this a true inverse for non-unit input as well.
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }

    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
