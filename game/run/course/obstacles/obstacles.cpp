/*
 * Lets two course obstacles act on the player's speed through named factors. The saw counts its
 * touches down and adds a factor for a set time; the treadmill sets its factor on each stay call
 * and must remove it under the same key on exit.
 */
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/stats/float_effect.h"
#include "game/run/course/obstacles/interactable_saw.h"
#include "game/run/course/obstacles/interactable_tread_mill.h"
#include "game/run/player/movement_controller.h"
#include "game/run/player/player_controller.h"

namespace hexring {
namespace {

const engine::ComponentType<InteractableSaw> sawType("InteractableSaw");
const engine::ComponentType<InteractableTreadMill> treadMillType("InteractableTreadMill");

}  // namespace

void InteractableSaw::InteractEnter() {
    // The method carries on after this, so the last touch still throws the player back: with a
    // count of 2, the second touch does both.
    if (--count <= 0) engine::Engine::current().destroy(gameObject());
    PlayerController* player = PlayerSignals::GetPlayerController();
    MovementController* movement = player ? player->getComponent<MovementController>() : nullptr;
    if (!movement) {
        engine::Log::error("A saw was touched with no player movement to throw back");
        return;
    }
    movement->AddSpeedFactorFor(SpeedFactor, KnockBack, KnockSeconds);
}

void InteractableTreadMill::InteractStay() {
    if (FloatEffect* speed = PlayerSignals::GetSpeedEffect()()) speed->AddOrUpdateEffect(SpeedFactor, multiplier);
}

void InteractableTreadMill::InteractExit() {
    if (FloatEffect* speed = PlayerSignals::GetSpeedEffect()()) speed->RemoveEffect(SpeedFactor);
}

}  // namespace hexring
