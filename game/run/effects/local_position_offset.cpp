/*
 * Starts a local move tween on each call, unless an earlier call has used up the single permitted
 * one.
 */
#include "game/run/effects/local_position_offset.h"

#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "game/run/bound_calls.h"

namespace hexring {
namespace {

const engine::ComponentType<LocalPositionOffset> componentType("LocalPositionOffset");
const BoundCalls::Method<LocalPositionOffset, &LocalPositionOffset::Invoke> invokeCall("LocalPositionOffset.Invoke");

}  // namespace

void LocalPositionOffset::Invoke() {
    if (_once) return;
    if (onlyOnce) _once = true;
    // From local (1, 1, 0), an offset of (0, 2, 0) leads to (1, 3, 0) when relative, otherwise to
    // (0, 2, 0).
    engine::Tweens::localMove(gameObject(), offset, duration)
        .setRelative(relative)
        .setEase(ease)
        .setLoops(loopCount, loopType);
}

}  // namespace hexring
