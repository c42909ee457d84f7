/*
 * Carries an object along a straight line and lifts y by one parabola per hop. Both ends of the
 * line are captured in startup, so distance and apply depend on it having run first.
 */
#include "engine/tween/detail/jump_tween_core.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"
#include "engine/tween/detail/tween_value.h"

namespace engine::detail {

JumpTweenCore::JumpTweenCore(GameObject& object, Vector3 end, float power, int count)
    : _object(object), _given(end), _power(power), _count(std::max(1, count)) {
    setTarget(object);
}

void JumpTweenCore::startup() {
    GameObject* object = _object.get();
    if (!object) return;
    _start = object->transform().position();
    _end = relative ? _start + _given : _given;
}

double JumpTweenCore::distance() const { return Vector3::distance(_start, _end); }

void JumpTweenCore::apply(double fraction) {
    GameObject* object = _object.get();
    if (!object) return;
    const float t = eased(fraction);
    if (t >= 1.0f) {
        object->transform().setPosition(_end);
        return;
    }
    Vector3 p = TweenValue<Vector3>::blend(_start, _end, t);
    if (t > 0.0f) {
        // With 3 hops and t = 0.5, hops is 1.5 and within is 0.5, so the lift is power * 4 * 0.25
        // * 1, scaled to peak at exactly power.
        const float hops = t * static_cast<float>(_count);
        const float within = hops - std::floor(hops);
        p.y += _power * 4.0f * within * (1.0f - within);
    }
    object->transform().setPosition(p);
}

}  // namespace engine::detail
