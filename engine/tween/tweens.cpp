/*
 * Builds the core for each kind of tween and hands it to the engine's manager, which owns it from
 * then on; the caller gets only a weak handle. The factories tidy arguments such as the axis or
 * elasticity, then go through make, which finds the manager, checks the duration and registers the
 * core. No state is kept here: the by-id and by-target calls look up the manager each time and
 * pass straight through. That lookup makes the manager on first use, so even a query can create
 * it.
 */
#include "engine/tween/tweens.h"

#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/detail/jump_tween_core.h"
#include "engine/tween/detail/rotate_tween_core.h"
#include "engine/tween/detail/sequence_core.h"
#include "engine/tween/detail/transform_tween_core.h"
#include "engine/tween/detail/vibration_tween_core.h"

namespace engine {
namespace {

using detail::TransformTweenCore;
using detail::VibrationTweenCore;

// The result indexes a vector in onAxis, so it has to be 0 to 2. An axis of 3 is logged and
// becomes 0, and the tween still runs, along x.
int checkedAxis(int axis) {
    if (axis >= 0 && axis <= 2) return axis;
    Log::error("A one-axis move takes axis 0 (x), 1 (y) or 2 (z), not " + std::to_string(axis) + "; x is moved");
    return 0;
}

// The other two components keep Vector3's default; callers also pass the axis to the core, to tell
// it which component counts.
Vector3 onAxis(int axis, float value) {
    Vector3 v;
    v[axis] = value;
    return v;
}

}  // namespace

// When no engine exists the core is released on return, along with any getter, setter or callback
// it holds, and none of them is called.
Tween Tweens::make(std::shared_ptr<detail::TweenCore> core, float duration) {
    TweenManager* manager = TweenManager::tryCurrent();
    if (!manager) {
        Log::error("A tween needs an Engine; none exists, so nothing was made");
        return {};
    }
    // The comparison is negated so that NaN, which fails every comparison, is caught as well. A
    // duration of -1, NaN or infinity ends up as 0.
    if (!(duration >= 0.0f) || !std::isfinite(duration)) {
        Log::error("A tween's duration must be a finite number >= 0; " + std::to_string(duration) + " is taken as 0");
        duration = 0.0f;
    }
    // Set before add, so the manager never lists a core whose duration is still to be filled in.
    core->duration = duration;
    return manager->add(std::move(core));
}

Tween Tweens::move(GameObject& object, Vector3 end, float duration) {
    return make(std::make_shared<TransformTweenCore>(object, TransformTweenCore::Property::Position, end), duration);
}

Tween Tweens::moveAxis(GameObject& object, int axis, float end, float duration) {
    axis = checkedAxis(axis);
    return make(
        std::make_shared<TransformTweenCore>(object, TransformTweenCore::Property::Position, onAxis(axis, end), axis),
        duration);
}

Tween Tweens::localMove(GameObject& object, Vector3 end, float duration) {
    return make(std::make_shared<TransformTweenCore>(object, TransformTweenCore::Property::LocalPosition, end),
                duration);
}

Tween Tweens::localMoveAxis(GameObject& object, int axis, float end, float duration) {
    axis = checkedAxis(axis);
    return make(std::make_shared<TransformTweenCore>(object, TransformTweenCore::Property::LocalPosition,
                                                     onAxis(axis, end), axis),
                duration);
}

Tween Tweens::rotate(GameObject& object, Vector3 endEuler, float duration, RotateMode mode) {
    // Differs from localRotate only in the last argument: false for world rotation, true for
    // local.
    return make(std::make_shared<detail::RotateTweenCore>(object, endEuler, mode, false), duration);
}

Tween Tweens::localRotate(GameObject& object, Vector3 endEuler, float duration, RotateMode mode) {
    return make(std::make_shared<detail::RotateTweenCore>(object, endEuler, mode, true), duration);
}

Tween Tweens::scale(GameObject& object, Vector3 end, float duration) {
    return make(std::make_shared<TransformTweenCore>(object, TransformTweenCore::Property::LocalScale, end), duration);
}

namespace {

// The shake-only fields, randomness and fadeOut, stay at the Shape's defaults. The vibrato is
// passed on as given; only the elasticity is clamped, so 1.5 becomes 1 and -0.2 becomes 0.
VibrationTweenCore::Shape punchShape(Vector3 punch, int vibrato, float elasticity) {
    VibrationTweenCore::Shape shape;
    shape.kind = VibrationTweenCore::Kind::Punch;
    shape.vector = punch;
    shape.vibrato = vibrato;
    shape.elasticity = elasticity < 0.0f ? 0.0f : (elasticity > 1.0f ? 1.0f : elasticity);
    return shape;
}

VibrationTweenCore::Shape shakeShape(Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    VibrationTweenCore::Shape shape;
    shape.kind = VibrationTweenCore::Kind::Shake;
    shape.vector = strength;
    shape.vibrato = vibrato;
    // Two directions are at most 180 degrees apart, so a larger turn would add nothing: 200
    // becomes 180, and -10 becomes 0.
    shape.randomness = randomness < 0.0f ? 0.0f : (randomness > 180.0f ? 180.0f : randomness);
    shape.fadeOut = fadeOut;
    return shape;
}

}  // namespace

Tween Tweens::punchPosition(GameObject& object, Vector3 punch, float duration, int vibrato, float elasticity) {
    return make(std::make_shared<VibrationTweenCore>(object, VibrationTweenCore::Property::LocalPosition,
                                                     punchShape(punch, vibrato, elasticity)),
                duration);
}

Tween Tweens::punchRotation(GameObject& object, Vector3 punch, float duration, int vibrato, float elasticity) {
    return make(std::make_shared<VibrationTweenCore>(object, VibrationTweenCore::Property::LocalRotation,
                                                     punchShape(punch, vibrato, elasticity)),
                duration);
}

Tween Tweens::punchScale(GameObject& object, Vector3 punch, float duration, int vibrato, float elasticity) {
    return make(std::make_shared<VibrationTweenCore>(object, VibrationTweenCore::Property::LocalScale,
                                                     punchShape(punch, vibrato, elasticity)),
                duration);
}

// The shakes take the duration before the strength, the reverse of the punches, which take the
// vector first.
Tween Tweens::shakePosition(GameObject& object, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return make(std::make_shared<VibrationTweenCore>(object, VibrationTweenCore::Property::LocalPosition,
                                                     shakeShape(strength, vibrato, randomness, fadeOut)),
                duration);
}

Tween Tweens::shakeRotation(GameObject& object, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return make(std::make_shared<VibrationTweenCore>(object, VibrationTweenCore::Property::LocalRotation,
                                                     shakeShape(strength, vibrato, randomness, fadeOut)),
                duration);
}

Tween Tweens::shakeScale(GameObject& object, float duration, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    return make(std::make_shared<VibrationTweenCore>(object, VibrationTweenCore::Property::LocalScale,
                                                     shakeShape(strength, vibrato, randomness, fadeOut)),
                duration);
}

Tween Tweens::jump(GameObject& object, Vector3 end, float power, int count, float duration) {
    if (count < 1) {
        Log::error("A jump takes at least one hop, not " + std::to_string(count) + "; it makes one");
        count = 1;
    }
    return make(std::make_shared<detail::JumpTweenCore>(object, end, power, count), duration);
}

// The wait is the tween's duration, not its delay setting. It therefore goes through make's check,
// and a delay of -1 is logged and taken as 0. Without an engine the handle is empty and
// setUnscaled does nothing to it.
Tween Tweens::delayedCall(float delay, std::function<void()> call, bool unscaled) {
    Tween tween = make(std::make_shared<detail::EmptyTweenCore>(std::move(call)), delay);
    tween.setUnscaled(unscaled);
    return tween;
}

// Starts with a duration of 0, as it holds nothing yet. The typed handle is built from the same
// weak pointer that make returned, so without an engine the sequence handle is empty too.
Sequence Tweens::sequence() {
    Tween tween = make(std::make_shared<detail::SequenceCore>(), 0.0f);
    return Sequence(tween._core);
}

// Without an engine there are no tweens to act on, so this and the calls below quietly return 0 or
// false, where make logs an error.
int Tweens::kill(const TweenId& id, bool complete) {
    TweenManager* m = TweenManager::tryCurrent();
    return m ? m->kill(id, complete) : 0;
}

int Tweens::killTarget(const Object& target, bool complete) {
    TweenManager* m = TweenManager::tryCurrent();
    return m ? m->killTarget(target, complete) : 0;
}

int Tweens::killTarget(const Transform& target, bool complete) {
    TweenManager* m = TweenManager::tryCurrent();
    return m ? m->killTarget(target, complete) : 0;
}

int Tweens::killAll(bool complete) {
    TweenManager* m = TweenManager::tryCurrent();
    return m ? m->killAll(complete) : 0;
}

// The result can be smaller than the number of matches, as endless and already complete tweens are
// not counted.
int Tweens::complete(const TweenId& id, bool withCallbacks) {
    TweenManager* m = TweenManager::tryCurrent();
    return m ? m->complete(id, withCallbacks) : 0;
}

int Tweens::completeTarget(const Object& target, bool withCallbacks) {
    TweenManager* m = TweenManager::tryCurrent();
    return m ? m->completeTarget(target, withCallbacks) : 0;
}

int Tweens::completeTarget(const Transform& target, bool withCallbacks) {
    TweenManager* m = TweenManager::tryCurrent();
    return m ? m->completeTarget(target, withCallbacks) : 0;
}

// Rewound tweens are left paused, and this class has no call to resume them: use the tween's
// handle or TweenManager::play.
int Tweens::rewind(const TweenId& id) {
    TweenManager* m = TweenManager::tryCurrent();
    return m ? m->rewind(id) : 0;
}

int Tweens::rewindTarget(const Object& target) {
    TweenManager* m = TweenManager::tryCurrent();
    return m ? m->rewindTarget(target) : 0;
}

int Tweens::rewindTarget(const Transform& target) {
    TweenManager* m = TweenManager::tryCurrent();
    return m ? m->rewindTarget(target) : 0;
}

bool Tweens::isTweening(const TweenId& id) {
    TweenManager* m = TweenManager::tryCurrent();
    return m && m->isTweening(id);
}

bool Tweens::isTweeningTarget(const Object& target) {
    TweenManager* m = TweenManager::tryCurrent();
    return m && m->isTweeningTarget(target);
}

bool Tweens::isTweeningTarget(const Transform& target) {
    TweenManager* m = TweenManager::tryCurrent();
    return m && m->isTweeningTarget(target);
}

// Paused tweens and completed ones that are kept count too, so a result above 0 does not mean that
// something is moving.
int Tweens::count() {
    TweenManager* m = TweenManager::tryCurrent();
    return m ? static_cast<int>(m->count()) : 0;
}

}  // namespace engine
