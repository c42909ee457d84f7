/*
 * Turns changes of the shared speed modifier into forward motion and drags into lateral motion. A
 * changed factor travels through OnModify to OnSpeedModified, which raises SetPlayerSpeed;
 * SetSpeed hears that signal and stores the value that update multiplies by the frame time. Drags
 * arrive as MovePlayerHorizontal and only shift a target x, which update then approaches. Stops
 * and timed effects are named factors on the modifier, so they combine instead of overwriting each
 * other.
 */
#include "game/run/player/movement_controller.h"

#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/signals/player_signals.h"
#include "game/run/states/input_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<MovementController> componentType("MovementController");

using FloatHandler = engine::Delegate<void(float)>;
using BoolHandler = engine::Delegate<void(bool)>;

}  // namespace

void MovementController::awake() {
    FloatEffect* speed = PlayerSignals::GetSpeedEffect()();
    if (!speed) {
        engine::Log::error("No speed modifier answers; the player will not move forward");
        return;
    }
    // Kept so that onDestroy removes the handler from the very object it was added to, even if the
    // provider later answers with another.
    _speedEffect = engine::Ref<FloatEffect>(*speed);
    speed->ResetEffect();
    speed->OnModify.add(FloatHandler::bind<&MovementController::OnSpeedModified>(*this));
}

void MovementController::start() {
    PlayerSignals::SetMovementActive.add(BoolHandler::bind<&MovementController::SetMovementActive>(*this));
    PlayerSignals::SetPlayerSpeed.add(FloatHandler::bind<&MovementController::SetSpeed>(*this));
    PlayerSignals::MovePlayerHorizontal.add(FloatHandler::bind<&MovementController::MoveHorizontal>(*this));
}

void MovementController::onDestroy() {
    if (FloatEffect* speed = _speedEffect.get()) {
        speed->OnModify.remove(FloatHandler::bind<&MovementController::OnSpeedModified>(*this));
    }
    PlayerSignals::SetMovementActive.remove(BoolHandler::bind<&MovementController::SetMovementActive>(*this));
    PlayerSignals::SetPlayerSpeed.remove(FloatHandler::bind<&MovementController::SetSpeed>(*this));
    PlayerSignals::MovePlayerHorizontal.remove(FloatHandler::bind<&MovementController::MoveHorizontal>(*this));
}

void MovementController::OnSpeedModified(float product) { PlayerSignals::SetPlayerSpeed.raise(product); }

void MovementController::SetIsActive(bool active) {
    // The flag alone halts update, so movement stops even when no modifier answers.
    isActive = active;
    FloatEffect* speed = PlayerSignals::GetSpeedEffect()();
    if (!speed) {
        engine::Log::error("No speed modifier to switch the movement on it");
        return;
    }
    if (active) speed->RemoveEffect(StopFactor);
    else speed->AddOrUpdateEffect(StopFactor, 0.0f);
}

void MovementController::SetSpeed(float speed) {
    // Listeners run before the field changes, so Speed() still returns the old value to them.
    PlayerSignals::OnChangedPlayerSpeed.raise(speed);
    _speed = speed;
}

engine::Vector2 MovementController::HorizontalLimits() const {
    return _clampedHorizontalActive ? _clampedHorizontalMinMax : ConstValues::HorizontalMinMax;
}

void MovementController::MoveHorizontal(float delta) {
    const engine::Vector2 limits = HorizontalLimits();
    // Clamping the target itself discards excess drag: with limits -2 and 2, a target of 1.5 plus
    // 1 becomes 2, and a drag back of 0.5 gives 1.5 at once.
    _targetPos = engine::Mathf::clamp(_targetPos + delta, limits.x, limits.y);
}

void MovementController::update() {
    if (!isActive) return;
    InputManager* input = InputManager::Instance();
    if (input && input->CurrentStateEnum() == StateEnum::BossState) return;
    const float dt = engine::Engine::current().clock().deltaTime();
    engine::Transform& own = transform();
    engine::Vector3 position = own.position() + own.forward() * (_speed * dt);
    // The smoothing takes over x after the forward step, and _velocity must persist between frames
    // because smoothDamp carries its rate of change there.
    position.x = engine::Mathf::smoothDamp(position.x, _targetPos, _velocity, ConstValues::HorizontalSmoothTime, dt);
    own.setPosition(position);
}

void MovementController::AddSpeedFactorFor(const std::string& factor, float value, float seconds) {
    FloatEffect* speed = PlayerSignals::GetSpeedEffect()();
    if (!speed) {
        engine::Log::error("No speed modifier for the factor " + factor);
        return;
    }
    speed->AddOrUpdateEffect(factor, value);
    kelvaro::ExtTask::NoWait(RemoveSpeedFactorAfter(factor, seconds));
}

// The name is taken by value: the coroutine can outlive the caller's string, which a reference
// would leave dangling across the wait.
engine::Task<> MovementController::RemoveSpeedFactorAfter(std::string factor, float seconds) {
    co_await kelvaro::ExtTask::WaitSeconds(seconds);
    if (FloatEffect* speed = PlayerSignals::GetSpeedEffect()()) speed->RemoveEffect(factor);
}

}  // namespace hexring
