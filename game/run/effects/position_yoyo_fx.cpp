/*
 * Pins the unmarked axes of both end points to the object's position, then runs an endless linear
 * tween between them, found again by its id when disposed.
 */
#include "game/run/effects/position_yoyo_fx.h"

#include "engine/math/mathf.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace hexring {
namespace {

const engine::ComponentType<PositionYoyoFX> componentType("PositionYoyoFX");

}  // namespace

std::string PositionYoyoFX::YoyoId() const {
    return gameObject().name() + " " + std::to_string(gameObject().instanceId()) + "-yoyo";
}

void PositionYoyoFX::start() {
    // Flips the mask in the field itself, so from here on 1 marks an axis that stays still.
    direction = engine::Vector3::one() - direction;
    const engine::Vector3 position = transform().position();
    for (int axis = 0; axis < 3; ++axis) {
        const float still = engine::Mathf::clamp01(direction[axis]);
        // For a still axis at 5 with a min of 2, 2 + (5 - 2) * 1 gives 5; a moving axis adds 0 and
        // keeps its min.
        min[axis] += (position[axis] - min[axis]) * still;
        max[axis] += (position[axis] - max[axis]) * still;
    }
    transform().setPosition(min);
    engine::Tweens::move(gameObject(), max, duration)
        .setEase(engine::Ease::Linear)
        .setLoops(-1, engine::LoopType::Yoyo)
        .setId(YoyoId());
}

void PositionYoyoFX::Dispose() {
    // The id is built afresh from the name, so the object must not be renamed after start.
    engine::Tweens::kill(YoyoId(), true);
    setEnabled(false);
}

}  // namespace hexring
