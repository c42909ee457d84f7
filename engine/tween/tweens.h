#pragma once

// Tweens: make tweens (move, rotate, scale, punch, shake, jump, values, text, delayed calls) and
// sequences; each returns a weak Tween/Sequence handle to chain settings and control playback.
// Kill, complete, rewind and query by id or target here too. New tweens ease Ease::OutQuad.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/math/vector3.h"
#include "engine/tween/detail/value_tween_core.h"
#include "engine/tween/easing.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/rotate_mode.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_id.h"
#include "engine/tween/tween_manager.h"

namespace engine {

class GameObject;
class Object;
class Transform;

// The tweening library's front door, on the engine clock: every tween is made for
// Engine::current() and first moves in the next Tweens phase of the frame; its start values are
// read then (after its delay). Durations are in seconds of scaled time unless the tween is set
// unscaled. Without an engine a factory logs an error and returns an empty handle.
//
// Transform tweens take the GameObject as their target: they die, without completing, when it
// is destroyed, and killTarget / isTweeningTarget find them by it (or by its Transform).
class Tweens {
public:
    // World or local position, all axes or one (0 = x, 1 = y, 2 = z).
    static Tween move(GameObject& object, Vector3 end, float duration);
    static Tween moveAxis(GameObject& object, int axis, float end, float duration);
    static Tween moveX(GameObject& object, float end, float duration) { return moveAxis(object, 0, end, duration); }
    static Tween moveY(GameObject& object, float end, float duration) { return moveAxis(object, 1, end, duration); }
    static Tween moveZ(GameObject& object, float end, float duration) { return moveAxis(object, 2, end, duration); }
    static Tween localMove(GameObject& object, Vector3 end, float duration);
    static Tween localMoveAxis(GameObject& object, int axis, float end, float duration);
    static Tween localMoveX(GameObject& object, float end, float duration) {
        return localMoveAxis(object, 0, end, duration);
    }
    static Tween localMoveY(GameObject& object, float end, float duration) {
        return localMoveAxis(object, 1, end, duration);
    }
    static Tween localMoveZ(GameObject& object, float end, float duration) {
        return localMoveAxis(object, 2, end, duration);
    }

    // World or local rotation to Euler angles in degrees (see RotateMode).
    static Tween rotate(GameObject& object, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween localRotate(GameObject& object, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);

    // Local scale.
    static Tween scale(GameObject& object, Vector3 end, float duration);
    static Tween scale(GameObject& object, float end, float duration) {
        return scale(object, Vector3{end, end, end}, duration);
    }

    // Local position, rotation (Euler offsets in degrees) or scale swings around its start value
    // and lands back on it exactly. `vibrato`: swings a second (at least one). A punch swings
    // towards `punch` and back past the start by `elasticity` (0..1) of each swing, shrinking; a
    // shake swings in directions drawn from the engine's seeded random source, each turned up to
    // `randomness` degrees from the opposite of the last, scaled per axis by `strength`.
    static Tween punchPosition(GameObject& object, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween punchRotation(GameObject& object, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween punchScale(GameObject& object, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween shakePosition(GameObject& object, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween shakeRotation(GameObject& object, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween shakeScale(GameObject& object, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);

    // World position to `end` in `count` hops `power` high; lands on `end` exactly.
    static Tween jump(GameObject& object, Vector3 end, float power, int count, float duration);

    // Any value through a getter (read at the start) and a setter (called at every step):
    // float, double, whole numbers, Vector2, Vector3, Color, std::string (revealed character by
    // character from the current text to `end`). The tween has no target until given one.
    template <detail::Tweenable T>
    static Tween to(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        return make(std::make_shared<detail::ValueTweenCore<T>>(std::move(getter), std::move(setter), std::move(end)),
                    duration);
    }
    // From a fixed start value to an end value, handing each step to `onValue`.
    template <detail::Tweenable T>
    static Tween value(T from, T end, float duration, std::type_identity_t<std::function<void(T)>> onValue) {
        return to<T>([from] { return from; }, std::move(onValue), std::move(end), duration);
    }
    // Calls `call` once `delay` seconds have passed (game time unless `unscaled`).
    static Tween delayedCall(float delay, std::function<void()> call, bool unscaled = false);

    // An empty sequence to build.
    static Sequence sequence();

    // By id or by target (see TweenManager); nothing happens without an engine.
    static int kill(const TweenId& id, bool complete = false);
    static int killTarget(const Object& target, bool complete = false);
    static int killTarget(const Transform& target, bool complete = false);
    static int killAll(bool complete = false);
    static int complete(const TweenId& id, bool withCallbacks = true);
    static int completeTarget(const Object& target, bool withCallbacks = true);
    static int completeTarget(const Transform& target, bool withCallbacks = true);
    static int rewind(const TweenId& id);
    static int rewindTarget(const Object& target);
    static int rewindTarget(const Transform& target);
    static bool isTweening(const TweenId& id);
    static bool isTweeningTarget(const Object& target);
    static bool isTweeningTarget(const Transform& target);
    static int count();

private:
    static Tween make(std::shared_ptr<detail::TweenCore> core, float duration);
};

}  // namespace engine
