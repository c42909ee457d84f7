/*
 * Turns the boss towards the player while following is on, and strikes a cone behind its forward
 * axis once a ground marker has filled. AttackRequest starts the marker and hands it the callback
 * from AttackOnceFilled. Attack judges the hit by where the player stands at that moment, then
 * waits and sets _followPlayer, which update reads.
 */
#include "game/run/bosses/boss_controller_valkyre.h"

#include "core/ext_task.h"
#include "engine/scene/component_types.h"
#include "game/foundation/fx/particle_manager.h"
#include "game/run/bosses/player_controller_boss.h"

namespace hexring {
namespace {

const engine::ComponentType<BossControllerValkyre> componentType("BossControllerValkyre");

}  // namespace

void BossControllerValkyre::update() {
    BossControllerBase::update();
    if (IsActive() && _followPlayer) LookAtRunPlayer();
}

void BossControllerValkyre::AttackRequest() {
    BeginCharge();
    BossDamageIndicator* cone = indicator.get();
    // Without an indicator there is no fill, so no completion callback is handed over.
    if (!cone) return;
    const engine::Vector3 from = transform().position();
    cone->Init(from, indicatorPivot, FillSeconds, attackScale, HeadingAwayFrom(from, _targetPos), attackAngle,
               AttackOnceFilled());
}

engine::Task<> BossControllerValkyre::Attack() {
    const engine::GameObject* turning = rotationObject.get();
    const engine::Vector3 forward = turning ? turning->transform().forward() : transform().forward();
    if (PlayerControllerBoss* player = FightPlayer()) {
        // With attackAngle 40, a player at 165 degrees from forward is 15 off the cone's axis and
        // is hit; at 150 the offset is 30, beyond the half width of 20.
        const float a = engine::Vector3::angle(player->transform().position() - transform().position(), forward);
        // The cone opens opposite the forward axis: towards the target.
        if (180.0f - a <= attackAngle / 2.0f) {
            player->Damage(1.0f);
            ShakeCamera(ShakeSeconds, ShakeAmplitude);
        }
    }
    if (BossDamageIndicator* cone = indicator.get()) cone->Hide();
    if (ParticleManager* particles = ParticleManager::Instance()) particles->PlayParticle("Hit", _targetPos);
    if (engine::ParticleSystem* effect = attackParticle.get()) effect->play(true);
    // Following is switched on only after this wait, so the strike itself does not restart the
    // turning.
    co_await kelvaro::ExtTask::WaitSeconds(RecoverSeconds);
    _followPlayer = true;
}

engine::Task<> BossControllerValkyre::Death() {
    // Hiding drops a fill still running, so a charge cut short by death never reports.
    if (BossDamageIndicator* cone = indicator.get()) cone->Hide();
    return BossControllerBase::Death();
}

}  // namespace hexring
