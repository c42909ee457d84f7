/*
 * Builds rotations from angles, axes and directions, reads angles back, and blends between
 * rotations. A quaternion and its negation are the same rotation, so the blends flip one input
 * when the dot product is negative, to take the shorter way. Degenerate input such as a zero axis
 * falls back to identity. Angles are degrees at the interface and radians inside.
 */
#include "engine/math/quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;
constexpr float kRad2Deg = 57.29578f;

// fmod keeps the sign, so negatives are lifted by a turn. A tiny one such as -1e-6 then rounds to
// exactly 360, which the last check brings back to 0.
float wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

}  // namespace

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    const float m = axis.magnitude();
    if (m <= 0.0f) return identity();
    const float half = degrees * 0.5f * kDeg2Rad;
    // Dividing by the length here means the axis need not be a unit vector.
    const float s = std::sin(half) / m;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

// With the usual product the rightmost factor turns first: z, then x, then y. eulerAngles() takes
// apart this same order, so the two must change together.
Quaternion Quaternion::euler(float xDegrees, float yDegrees, float zDegrees) {
    return angleAxis(yDegrees, Vector3::up()) * angleAxis(xDegrees, Vector3::right()) *
           angleAxis(zDegrees, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // Only the rotation matrix entries needed are computed, named by row and column; m12 is minus
    // the sine of the pitch.
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    // The pitch from both its sine and cosine: asin alone loses precision near straight up/down.
    const float cosX = std::sqrt(m10 * m10 + m11 * m11);
    // cosX is never negative, so the pitch lies within -90..90 before wrapping; -30 comes out as
    // 330.
    const float ex = std::atan2(-m12, cosX);
    float ey, ez;
    if (cosX < 5e-4f) {
        // Looking straight up or down: the roll folds into the heading. Past this point the
        // float rotation no longer tells heading and roll apart.
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    } else {
        const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
        const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    }
    return {wrap360(ex * kRad2Deg), wrap360(ey * kRad2Deg), wrap360(ez * kRad2Deg)};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::cross(up, f).normalized();
    // `up` is parallel to the view direction, so another helper axis is used: world up, unless the
    // direction is itself nearly vertical.
    if (r.sqrMagnitude() == 0.0f) r = Vector3::cross(std::fabs(f.y) < 0.99f ? Vector3::up() : Vector3::right(), f).normalized();
    const Vector3 u = Vector3::cross(f, r);
    // Columns r, u, f form the rotation matrix.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    // Each branch divides by four times one component, chosen to be well away from zero. For a
    // half turn about x the trace is -1 and m00 is largest, so s is 4 and x is 1.
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    const float d = Vector3::dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    // Opposite directions have no usable cross product, and any perpendicular axis serves for the
    // half turn. The second choice covers `a` lying along the right axis.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::cross(Vector3::up(), a);
        return angleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::cross(a, b);
    // The cross product and 1 + cosine are in the ratio of the half angle's sine and cosine. At 90
    // degrees both are 1, normalized to 0.707, the sine and cosine of 45.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    // Rounding can lift the dot product above 1, where acos has no value. Turns under roughly 0.16
    // degrees read as 0.
    const float d = std::min(std::fabs(dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quaternion Quaternion::normalized() const {
    const float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n < 1e-12f) return identity();
    return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::slerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = dot(a, b);
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal rotations would divide by a sine close to 0, so a normalized straight blend
    // replaces the arc.
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .normalized();
    }
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    // Weights for constant turning speed; a `t` outside 0..1 carries on along the same arc.
    const float wa = std::sin((1.0f - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) { return slerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f)); }

// Cheaper than slerp() but the turning speed varies along the way; normalizing restores the unit
// length lost by the straight blend.
Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

Quaternion Quaternion::rotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float total = angle(from, to);
    // Avoids dividing by zero below. Otherwise 30 degrees of a 90 degree turn gives t = 1/3, and
    // the cap at 1 prevents overshooting.
    if (total == 0.0f) return to;
    return slerpUnclamped(from, to, std::min(1.0f, maxDegrees / total));
}

}  // namespace engine
