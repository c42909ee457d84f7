/*
 * Provides three-component float arithmetic and the geometric helpers built on it. Dot and cross
 * carry the geometry: lengths, projection and angles are derived from dot. Helpers that divide by
 * a length test for tiny or zero input first and return a defined value, while the plain division
 * operators do not.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    // Any index other than 0 or 1 yields z, so a wrong index goes unnoticed; callers keep to 0..2.
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector3&) const = default;

    static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: cross(right, up) is forward, and cross(up, right)
    // is back.
    static constexpr Vector3 cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    float magnitude() const { return std::sqrt(dot(*this, *this)); }
    constexpr float sqrMagnitude() const { return dot(*this, *this); }
    Vector3 normalized() const {
        const float m = magnitude();
        // Too short a vector gives zero rather than a unit vector, so test for it where a
        // direction is required.
        return m > 1e-5f ? *this / m : zero();
    }
    static float distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return a + (b - a) * t;
    }
    static constexpr Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDelta) {
        const Vector3 d = target - current;
        const float m = d.magnitude();
        // Returning target itself lands on it exactly, without rounding error. The zero test
        // covers a negative maxDelta when both points coincide, where d / m would divide by zero.
        if (m <= maxDelta || m == 0.0f) return target;
        // From (0, 0, 0) to (10, 0, 0) with maxDelta 3, d / m is (1, 0, 0) and the result is (3,
        // 0, 0).
        return current + d / m * maxDelta;
    }
    static Vector3 clampMagnitude(Vector3 v, float maxLength) {
        const float m = v.magnitude();
        // Only the length is cut and the direction stays; a vector already within maxLength comes
        // back unchanged.
        return m > maxLength && m > 0 ? v * (maxLength / m) : v;
    }
    static Vector3 project(Vector3 v, Vector3 onNormal) {
        const float n = dot(onNormal, onNormal);
        // Dividing by n lets onNormal have any length: (3, 4, 0) onto (2, 0, 0) has dot 6 and n 4,
        // giving (3, 0, 0).
        return n < 1e-12f ? zero() : onNormal * (dot(v, onNormal) / n);
    }
    // With a near-zero normal the projection is zero, so v comes back unchanged.
    static Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal) { return v - project(v, planeNormal); }
    // Unsigned angle in degrees.
    static float angle(Vector3 from, Vector3 to) {
        const float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // Without a direction on either side the angle reads as 0, the same as for parallel
        // vectors.
        if (d < 1e-15f) return 0.0f;
        float c = dot(from, to) / d;
        // Rounding can push the cosine slightly past 1 or -1, where acos returns not-a-number.
        c = c < -1 ? -1 : (c > 1 ? 1 : c);
        return std::acos(c) * 57.29578f;
    }
    // Works per component, so the result may equal neither input: (1, 5, 0) and (2, 3, 0) give (1,
    // 3, 0).
    static constexpr Vector3 min(Vector3 a, Vector3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    // Critically damped smoothing towards `target`, as the engine's smooth-damp does.
    static Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                              float maxSpeed = 3.4028235e38f);
};

inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
