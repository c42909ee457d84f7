/*
 * Keeps the player's health during a boss fight and moves and turns the player there. awake
 * registers this object as the answer to BossSignals::GetPlayerController and listens for state
 * changes. Entering BossState refills the health, Damage lowers it, and both refresh the HUD bar.
 */
#include "game/run/bosses/player_controller_boss.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/menus/boss_hud/boss_ui.h"

namespace hexring {
namespace {

const engine::ComponentType<PlayerControllerBoss> componentType("PlayerControllerBoss");

using StateHandler = engine::Delegate<void(StateEnum, StateEnum)>;
using Provider = engine::Delegate<PlayerControllerBoss*()>;

}  // namespace

void PlayerControllerBoss::awake() {
    BossSignals::GetPlayerController.add(Provider::bind<&PlayerControllerBoss::Self>(*this));
    GameSignals::stateChange.add(StateHandler::bind<&PlayerControllerBoss::StateChange>(*this));
}

void PlayerControllerBoss::onDestroy() {
    BossSignals::GetPlayerController.remove(Provider::bind<&PlayerControllerBoss::Self>(*this));
    GameSignals::stateChange.remove(StateHandler::bind<&PlayerControllerBoss::StateChange>(*this));
}

void PlayerControllerBoss::StateChange(StateEnum, StateEnum newState) {
    // Health stays at its initial 0 until the first BossState, then starts full in each fight.
    if (newState != StateEnum::BossState) return;
    _health = maxHealth;
    ShowHealth();
}

void PlayerControllerBoss::ShowHealth() const {
    if (BossUI* hud = BossSignals::GetBossUI()) hud->SetPlayerHealthBar(_health, maxHealth);
}

void PlayerControllerBoss::Damage(float damage) {
    // From 10 health, a hit of 12 leaves 0.1 and not -2.
    _health = std::max(_health - damage, MinHealth);
    ShowHealth();
    // Listeners get the full damage passed in, even when the floor absorbed part of it.
    BossSignals::OnPlayerTakeDamage.raise(damage);
}

void PlayerControllerBoss::MovePosition(engine::Vector3 target) {
    const float dt = engine::Engine::current().clock().deltaTime();
    // _velocity carries over between calls; smoothDamp needs it to continue the motion smoothly
    // from the previous frame.
    transform().setPosition(engine::Vector3::smoothDamp(transform().position(), target, _velocity, MoveSmoothTime, dt));
}

void PlayerControllerBoss::LookAt(engine::Vector3 point) {
    const engine::Vector3 from = transform().position();
    // With x first, yaw 0 faces +z and a point straight along +x gives 90 degrees. Height is
    // ignored, so the player never tilts.
    const float yaw = std::atan2(point.x - from.x, point.z - from.z) * engine::Mathf::rad2Deg;
    transform().setRotation(engine::Quaternion::euler(0.0f, yaw, 0.0f));
}

}  // namespace hexring
