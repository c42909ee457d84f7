/*
 * Turns an object either by blending between two sets of Euler angles or by growing one added turn
 * on top of the start rotation, depending on the mode. startup captures the start and prepares the
 * end angles or the added turn; distance and apply then read whichever of the two the mode filled
 * in. Reads and writes go through one pair of helpers, so the start and the result stay in the
 * same space, local or world.
 */
#include "engine/tween/detail/rotate_tween_core.h"

#include "engine/math/mathf.h"
#include "engine/scene/transform.h"
#include "engine/tween/detail/tween_value.h"

namespace engine::detail {

RotateTweenCore::RotateTweenCore(GameObject& object, Vector3 endEuler, RotateMode mode, bool local)
    : _object(object), _given(endEuler), _mode(mode), _local(local) {
    setTarget(object);
}

Quaternion RotateTweenCore::read(const GameObject& object) const {
    return _local ? object.transform().localRotation() : object.transform().rotation();
}

void RotateTweenCore::write(GameObject& object, Quaternion value) const {
    if (_local)
        object.transform().setLocalRotation(value);
    else
        object.transform().setRotation(value);
}

void RotateTweenCore::startup() {
    GameObject* object = _object.get();
    if (!object) return;
    _startRotation = read(*object);
    _startAngles = _startRotation.eulerAngles();
    switch (_mode) {
        case RotateMode::Fast:
            _endAngles = relative ? _startAngles + _given : _given;
            // Ends each axis at the nearest equivalent angle: from 350 to a given 10 the
            // difference is +20, so the end becomes 370 and the blend does not go back through 340
            // degrees.
            for (int axis = 0; axis < 3; ++axis) {
                _endAngles[axis] = _startAngles[axis] + Mathf::deltaAngle(_startAngles[axis], _endAngles[axis]);
            }
            break;
        case RotateMode::FastBeyond360: _endAngles = relative ? _startAngles + _given : _given; break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd: _added = _given; break;
    }
}

// The length of the angle vector, so 30 on x and 40 on y count as 50 when a speed is turned into a
// duration.
double RotateTweenCore::distance() const {
    if (_mode == RotateMode::WorldAxisAdd || _mode == RotateMode::LocalAxisAdd) return _added.magnitude();
    return (_endAngles - _startAngles).magnitude();
}

void RotateTweenCore::apply(double fraction) {
    GameObject* object = _object.get();
    if (!object) return;
    const float t = eased(fraction);
    switch (_mode) {
        case RotateMode::Fast:
        case RotateMode::FastBeyond360: {
            // Exact at both ends: the start as it was, the end as asked.
            Quaternion q = _startRotation;
            if (t >= 1.0f) q = Quaternion::euler(_endAngles);
            else if (t != 0.0f) q = Quaternion::euler(TweenValue<Vector3>::blend(_startAngles, _endAngles, t));
            write(*object, q);
            break;
        }
        // Multiplying on the left turns about the axes of the space written to, on the right about
        // the object's own. Both start from _startRotation, so steps never accumulate.
        case RotateMode::WorldAxisAdd: write(*object, Quaternion::euler(_added * t) * _startRotation); break;
        case RotateMode::LocalAxisAdd: write(*object, _startRotation * Quaternion::euler(_added * t)); break;
    }
}

}  // namespace engine::detail
