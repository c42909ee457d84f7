/*
 * Moves a point smoothly towards a target; the caller keeps velocity between calls, as each step
 * reads and rewrites it.
 */
#include "engine/math/vector3.h"

#include <algorithm>

namespace engine {

Vector3 Vector3::smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                            float maxSpeed) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A polynomial approximation of e^-x.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const Vector3 originalTo = target;
    change = clampMagnitude(change, maxSpeed * smoothTime);
    // Limiting change also shifts the working target, so originalTo keeps the real one for the
    // overshoot test.
    target = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * exp;
    Vector3 output = target + (change + temp) * exp;
    // Never overshoot the target.
    if (dot(originalTo - current, output - originalTo) > 0) {
        output = originalTo;
        velocity = (output - originalTo) / std::max(deltaTime, 1e-9f);
    }
    return output;
}

}  // namespace engine
