/*
 * Answers requests for the player and its z, and reacts to game state changes by raising the
 * movement and shooting signals and opening or closing a gate on trigger contacts. While the gate
 * is open, an enter, stay or exit goes to the matching interface of the touched object. Repulse is
 * separate: it puts a temporary factor on the shared speed modifier and does not move the
 * transform itself.
 */
#include "game/run/player/player_controller.h"

#include <stdexcept>

#include "core/ext_task.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/stats/float_effect.h"
#include "game/run/bound_calls.h"
#include "game/run/player/i_interact_enter.h"
#include "game/run/player/i_interact_exit.h"
#include "game/run/player/i_interact_stay.h"

namespace hexring {
namespace {

const engine::ComponentType<PlayerController> componentType("PlayerController");
const BoundCalls::Method<PlayerController, &PlayerController::Repulse> repulseCall("PlayerController.Repulse");

using StateHandler = engine::Delegate<void(StateEnum, StateEnum)>;
using ControllerProvider = engine::Delegate<PlayerController*()>;
using ZProvider = engine::Delegate<float()>;

}  // namespace

void PlayerController::awake() {
    PlayerSignals::GetPlayerController.add(ControllerProvider::bind<&PlayerController::Self>(*this));
    PlayerSignals::GetPlayerZPosition.add(ZProvider::bind<&PlayerController::ZPosition>(*this));
    GameSignals::stateChange.add(StateHandler::bind<&PlayerController::OnStateChange>(*this));
}

void PlayerController::onDestroy() {
    // The bindings refer to this object, so each one added in awake is taken off here; left
    // behind, a later raise would call into a destroyed component.
    PlayerSignals::GetPlayerController.remove(ControllerProvider::bind<&PlayerController::Self>(*this));
    PlayerSignals::GetPlayerZPosition.remove(ZProvider::bind<&PlayerController::ZPosition>(*this));
    GameSignals::stateChange.remove(StateHandler::bind<&PlayerController::OnStateChange>(*this));
}

void PlayerController::OnStateChange(StateEnum, StateEnum newState) {
    switch (newState) {
        case StateEnum::None:
            return;
        case StateEnum::EmptyState:
            // Contacts are dropped while this is set, not queued: an object entered during a run
            // and left in EmptyState gets no exit call.
            _ignoreTrigger = true;
            PlayerSignals::SetMovementActive.raise(false);
            PlayerSignals::SetShootingActive.raise(false);
            return;
        case StateEnum::RunState:
        case StateEnum::FinishState:
        // The boss arena switches movement on too; MovementController's update holds back by
        // itself there.
        case StateEnum::BossState:
            _ignoreTrigger = false;
            PlayerSignals::SetMovementActive.raise(true);
            PlayerSignals::SetShootingActive.raise(true);
            return;
    }
    // Reached only by a value outside the cases above, since each of them returns.
    throw std::out_of_range("newState");
}

// Only the touched collider's own object is asked, never its parents or children.
void PlayerController::onTriggerEnter(engine::Collider& other) {
    if (_ignoreTrigger || !other.hasGameObject()) return;
    if (auto* contact = other.gameObject().getComponent<IInteractEnter>()) contact->InteractEnter();
}

void PlayerController::onTriggerStay(engine::Collider& other) {
    if (_ignoreTrigger || !other.hasGameObject()) return;
    if (auto* contact = other.gameObject().getComponent<IInteractStay>()) contact->InteractStay();
}

void PlayerController::onTriggerExit(engine::Collider& other) {
    if (_ignoreTrigger || !other.hasGameObject()) return;
    if (auto* contact = other.gameObject().getComponent<IInteractExit>()) contact->InteractExit();
}

void PlayerController::Repulse() { kelvaro::ExtTask::NoWait(RepulseFlow()); }

engine::Task<> PlayerController::RepulseFlow() {
    FloatEffect* speed = PlayerSignals::GetSpeedEffect()();
    if (!speed) {
        engine::Log::error("No speed modifier to knock the player back with");
        co_return;
    }
    // The factor multiplies into the product: a speed of 5 becomes -20 for half a second, and a
    // product held at 0 by the stop factor stays 0. A second call in that time updates the same
    // entry instead of stacking.
    speed->AddOrUpdateEffect(RepulseFactor, RepulseValue);
    co_await kelvaro::ExtTask::WaitSeconds(RepulseSeconds);
    // Asked again: the modifier is a data asset that may have been reloaded meanwhile.
    if (FloatEffect* after = PlayerSignals::GetSpeedEffect()()) after->RemoveEffect(RepulseFactor);
}

}  // namespace hexring
