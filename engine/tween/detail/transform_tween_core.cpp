/*
 * Blends a position or scale from the value found at startup to an end value, and writes it back
 * through the property chosen at construction. With a single axis, only that component is taken
 * from the blend. Each call looks the object up again and does nothing once it is gone.
 */
#include "engine/tween/detail/transform_tween_core.h"

#include <cmath>

#include "engine/scene/transform.h"
#include "engine/tween/detail/tween_value.h"

namespace engine::detail {

TransformTweenCore::TransformTweenCore(GameObject& object, Property property, Vector3 end, int axis)
    : _object(object), _property(property), _axis(axis), _given(end) {
    setTarget(object);
}

Vector3 TransformTweenCore::read(const GameObject& object) const {
    const Transform& t = object.transform();
    switch (_property) {
        case Property::Position: return t.position();
        case Property::LocalPosition: return t.localPosition();
        case Property::LocalScale: return t.localScale();
    }
    return {};
}

void TransformTweenCore::write(GameObject& object, Vector3 value) const {
    Transform& t = object.transform();
    switch (_property) {
        case Property::Position: t.setPosition(value); break;
        case Property::LocalPosition: t.setLocalPosition(value); break;
        case Property::LocalScale: t.setLocalScale(value); break;
    }
}

void TransformTweenCore::startup() {
    GameObject* object = _object.get();
    if (!object) return;
    _start = read(*object);
    if (_axis == allAxes) {
        _end = relative ? _start + _given : _given;
    } else {
        // The other axes end where they start, so distance counts only the chosen one. From (1, 2,
        // 3) with axis 1 and a given y of 5, the end is (1, 7, 3) when relative, else (1, 5, 3).
        _end = _start;
        _end[_axis] = relative ? _start[_axis] + _given[_axis] : _given[_axis];
    }
}

double TransformTweenCore::distance() const { return Vector3::distance(_start, _end); }

void TransformTweenCore::apply(double fraction) {
    GameObject* object = _object.get();
    if (!object) return;
    const Vector3 value = TweenValue<Vector3>::blend(_start, _end, eased(fraction));
    if (_axis == allAxes) {
        write(*object, value);
        return;
    }
    // Writing the whole blended value would pull the other axes back to where they were at
    // startup.
    Vector3 current = read(*object);
    current[_axis] = value[_axis];
    write(*object, current);
}

}  // namespace engine::detail
