/*
 * Places the curve's results in the world: position and tangent go through the owner's transform
 * when there is one, and orientation is built from the resulting tangent and the curve's roll.
 */
#include "engine/math/spline_path.h"

#include "engine/scene/transform.h"

namespace engine {

Vector3 SplinePath::evaluatePosition(float pos) const {
    const Vector3 local = _curve.position(pos);
    return placed() ? transform().transformPoint(local) : local;
}

Vector3 SplinePath::evaluateTangent(float pos) const {
    const Vector3 local = _curve.tangent(pos);
    if (!placed()) return local;
    // A direction: the transform's linear part only.
    return transform().transformPoint(local) - transform().transformPoint(Vector3::zero());
}

Quaternion SplinePath::evaluateOrientation(float pos) const {
    const Vector3 tangent = evaluateTangent(pos);
    const Quaternion roll = Quaternion::angleAxis(_curve.roll(pos), Vector3::forward());
    // The squared length is compared, so tangents shorter than about 1e-5 count as no direction.
    if (tangent.sqrMagnitude() < 1e-10f) {
        return (placed() ? transform().rotation() : Quaternion::identity()) * roll;
    }
    // Roll is the right-hand factor, so it turns about the local forward axis before that axis is
    // aimed along the tangent.
    return Quaternion::lookRotation(tangent, Vector3::up()) * roll;
}

}  // namespace engine
