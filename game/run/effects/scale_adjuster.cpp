/*
 * Registers Invoke under a call name and, when it is called, starts a tween of the object's scale
 * towards `targetScale` without waiting for it to end.
 */
#include "game/run/effects/scale_adjuster.h"

#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "game/run/bound_calls.h"

namespace hexring {
namespace {

const engine::ComponentType<ScaleAdjuster> componentType("ScaleAdjuster");
const BoundCalls::Method<ScaleAdjuster, &ScaleAdjuster::Invoke> invokeCall("ScaleAdjuster.Invoke");

}  // namespace

void ScaleAdjuster::Invoke() { engine::Tweens::scale(gameObject(), targetScale, Seconds); }

}  // namespace hexring
