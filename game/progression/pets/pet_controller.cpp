/*
 * Drives one pet model from game signals and fires its shots on a cooldown. The signal handlers
 * only change flags and the held boss; the frame update reads them, turns the model and throws. A
 * frame does nothing unless the pet is equipped, running and allowed to shoot. The run's start and
 * end signals move the running flag of an equipped pet only, while the shooting flag and the boss
 * are tracked for an unequipped one too.
 */
#include "game/progression/pets/pet_controller.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/stats/bullet_args.h"
#include "game/run/bosses/boss_controller_base.h"
#include "game/run/combat/item_factory.h"
#include "game/run/course/boss_layer.h"
#include "game/run/states/input_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<PetController> componentType("PetController");

using Handler = engine::Delegate<void()>;
using FlagHandler = engine::Delegate<void(bool)>;
using StateHandler = engine::Delegate<void(StateEnum, StateEnum)>;

bool inRunState() {
    const InputManager* input = InputManager::Instance();
    return input && input->CurrentStateEnum() == StateEnum::RunState;
}

BossControllerBase* currentBoss() {
    BossLayer* layer = BossSignals::GetBossLayer();
    return layer ? layer->boss.get() : nullptr;
}

}  // namespace

void PetController::awake() {
    GameSignals::StartGameAction.add(Handler::bind<&PetController::StartGameAction>(*this));
    GameSignals::EndGameAction.add(FlagHandler::bind<&PetController::EndGameAction>(*this));
    PlayerSignals::SetShootingActive.add(FlagHandler::bind<&PetController::SetShootingActive>(*this));
    GameSignals::stateChange.add(StateHandler::bind<&PetController::StateChange>(*this));
}

// Each removal binds the same method and object as awake did, so that it matches the entry added
// there. A handler left registered would be called on a destroyed controller.
void PetController::onDestroy() {
    GameSignals::StartGameAction.remove(Handler::bind<&PetController::StartGameAction>(*this));
    GameSignals::EndGameAction.remove(FlagHandler::bind<&PetController::EndGameAction>(*this));
    PlayerSignals::SetShootingActive.remove(FlagHandler::bind<&PetController::SetShootingActive>(*this));
    GameSignals::stateChange.remove(StateHandler::bind<&PetController::StateChange>(*this));
}

BossControllerBase* PetController::bossController() const { return _bossController.get(); }

void PetController::SetActivate(bool active) {
    if (!active) {
        _running = false;
        _isEquipped = false;
        return;
    }
    _isEquipped = true;
    // Equipped outside RunState, the pet stays idle until StartGameAction is raised.
    SetRunning(inRunState());
}

void PetController::SetRunning(bool run) {
    _running = run;
    if (engine::Animator* animator = anim.get()) animator->setBool(RunningHash, run);
}

void PetController::StartGameAction() {
    if (_isEquipped) SetRunning(true);
}

void PetController::EndGameAction(bool) {
    if (_isEquipped) SetRunning(false);
}

void PetController::SetShootingActive(bool active) { m_ShootingAvailable = active; }

void PetController::StateChange(StateEnum, StateEnum newState) {
    // The boss is looked up once, on entering BossState, and dropped on a change to any other
    // state. If the layer holds no boss at that moment, the pet keeps shooting without turning.
    _bossController = newState == StateEnum::BossState ? engine::Ref<BossControllerBase>(currentBoss())
                                                       : engine::Ref<BossControllerBase>();
}

void PetController::update() {
    if (!m_ShootingAvailable || !_running || !_isEquipped) return;
    if (const BossControllerBase* boss = _bossController.get()) LookAt(boss->transform());
    const float now = engine::Engine::current().clock().unscaledTime();
    // The comparison is strict and restarts from the current time: with a cooldown of 1 and a last
    // shot at 10.0, a frame at 11.0 waits and one at 11.02 fires, making 11.02 the new start. A
    // long frame still gives one shot.
    if (now - _lastHitTime > fireCooldown) {
        _lastHitTime = now;
        ThrowShot();
    }
}

// A level turn, as the player's own turns to the boss: the shots fly at the height they leave at.
void PetController::LookAt(const engine::Transform& target) {
    const engine::Vector3 from = transform().position();
    const engine::Vector3 to = target.position();
    // With no horizontal offset there is no direction, and atan2(0, 0) would snap the pet to yaw
    // 0.
    if (from.x == to.x && from.z == to.z) return;
    // x comes first, so the angle is measured from +z towards +x: an offset of (3, 3) in x and z
    // gives 45 degrees, (1, 0) gives 90.
    const float yaw = std::atan2(to.x - from.x, to.z - from.z) * engine::Mathf::rad2Deg;
    transform().setRotation(engine::Quaternion::euler(0.0f, yaw, 0.0f));
}

void PetController::ThrowShot() {
    const engine::GameObject* point = spawnPoint.get();
    const engine::Transform& from = point ? point->transform() : transform();
    BulletArgs args;
    args.fireRange = 0.0f;
    args.fireRate = 0.0f;
    args.power = extraPower;
    // A throw that fails is logged here and does not leave update; the cooldown has already
    // restarted, so the next try waits its full length.
    try {
        ItemFactory::ThrowBullet(from.position(), from.rotation(), args, spellOrder, powerMultiplier);
    } catch (const std::exception& e) {
        engine::Log::error("The pet " + petName + " could not shoot: " + e.what());
    }
}

}  // namespace hexring
