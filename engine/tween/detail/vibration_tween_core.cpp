/*
 * Swings a game object's local position, rotation or scale around the value it had when the tween
 * started. Startup records that value and builds a path of offsets, as a punch or a shake; each
 * apply eases the fraction, turns it into an offset along the path and writes start value plus
 * offset. Every step is computed from the stored start, so no error builds up, but startup must
 * have run before the first apply. Both do nothing once the object is gone.
 */
#include "engine/tween/detail/vibration_tween_core.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/scene/transform.h"

namespace engine::detail {
namespace {

// Drawing z and the angle independently spreads directions evenly over the sphere, because equal
// slices of z cover equal areas. The max keeps rounding from handing sqrt a negative number.
Vector3 randomUnit(Random& random) {
    const float z = random.range(-1.0f, 1.0f);
    const float angle = random.range(0.0f, 2.0f * Mathf::pi);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace

VibrationTweenCore::VibrationTweenCore(GameObject& object, Property property, Shape shape)
    : _object(object), _property(property), _shape(shape) {
    setTarget(object);
}

void VibrationTweenCore::startup() {
    GameObject* object = _object.get();
    if (!object) return;
    const Transform& t = object->transform();
    switch (_property) {
        case Property::LocalPosition: _startVector = t.localPosition(); break;
        case Property::LocalRotation: _startRotation = t.localRotation(); break;
        case Property::LocalScale: _startVector = t.localScale(); break;
    }
    // A vibrato of 10 over 0.5 seconds gives 5 swings. A negative vibrato counts as zero, and the
    // floor of one keeps the later divisions by swings from dividing by zero.
    const int swings = std::max(1, static_cast<int>(std::lround(std::max(0, _shape.vibrato) * duration)));
    if (_shape.kind == Kind::Punch)
        buildPunch(swings);
    else
        buildShake(swings);
}

void VibrationTweenCore::buildPunch(int swings) {
    _path.clear();
    for (int i = 0; i < swings; ++i) {
        // With 4 swings and an elasticity of 0.5 the factors on the vector are 1, -0.375, 0.5 and
        // -0.125.
        const float strength = 1.0f - static_cast<float>(i) / static_cast<float>(swings);
        const float side = (i % 2 == 0) ? 1.0f : -_shape.elasticity;
        _path.push_back(_shape.vector * (strength * side));
    }
    _path.push_back(Vector3::zero());
}

void VibrationTweenCore::buildShake(int swings) {
    _path.clear();
    Engine* engine = Engine::tryCurrent();
    if (!engine) {
        // Without an engine there is no random source, so the path is a lone zero and the object
        // stays at its start value.
        _path.push_back(Vector3::zero());
        return;
    }
    Random& random = engine->random();
    Vector3 direction = randomUnit(random);
    for (int i = 0; i < swings; ++i) {
        if (i > 0) {
            // Roughly opposite the last swing: turned away from it by up to `randomness`.
            Vector3 axis = Vector3::cross(direction, randomUnit(random)).normalized();
            // The cross product vanishes when the random vector is parallel to the direction, and
            // a zero axis cannot define a turn, so up is tried instead.
            if (axis.sqrMagnitude() == 0.0f) axis = Vector3::cross(direction, Vector3::up()).normalized();
            const float turn = random.range(-_shape.randomness, _shape.randomness);
            direction = (Quaternion::angleAxis(turn, axis) * -direction).normalized();
        }
        const float strength = _shape.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(swings) : 1.0f;
        _path.push_back(Vector3::scale(direction, _shape.vector) * strength);
    }
    _path.push_back(Vector3::zero());
}

Vector3 VibrationTweenCore::offsetAt(float t) const {
    // The negated comparison also sends NaN to zero. Eased values outside 0 to 1 are held at the
    // ends of the path.
    if (_path.empty() || !(t > 0.0f)) return Vector3::zero();
    if (t >= 1.0f) return _path.back();
    const float span = t * static_cast<float>(_path.size());
    // With 5 path entries, t = 0.5 gives a span of 2.5: index 2, halfway from entry 1 to entry 2.
    // The min is needed because a t just below 1 can round up to a span equal to the size.
    const auto index = std::min(static_cast<std::size_t>(span), _path.size() - 1);
    const float within = span - static_cast<float>(index);
    const Vector3 from = index == 0 ? Vector3::zero() : _path[index - 1];
    const Vector3 to = _path[index];
    // Eased in and out of every swing, so it slows at each turn.
    const float s = 0.5f - 0.5f * std::cos(within * Mathf::pi);
    return from * (1.0f - s) + to * s;
}

void VibrationTweenCore::apply(double fraction) {
    GameObject* object = _object.get();
    if (!object) return;
    Transform& t = object->transform();
    const Vector3 offset = offsetAt(eased(fraction));
    // At a zero offset the stored start value is written back untouched, so the object returns to
    // it without rounding from a sum or quaternion product.
    const bool atRest = offset == Vector3::zero();
    switch (_property) {
        case Property::LocalPosition: t.setLocalPosition(atRest ? _startVector : _startVector + offset); break;
        case Property::LocalRotation:
            t.setLocalRotation(atRest ? _startRotation : _startRotation * Quaternion::euler(offset));
            break;
        case Property::LocalScale: t.setLocalScale(atRest ? _startVector : _startVector + offset); break;
    }
}

}  // namespace engine::detail
