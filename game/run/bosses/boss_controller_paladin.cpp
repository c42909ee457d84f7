/*
 * Alternates between a fan of cone strikes and a raised shield, both on unscaled time.
 * AttackRequest() fixes the aim and starts the indicators; a filled one triggers the animation
 * whose event calls Attack(), which tests the player against each cone. _readyToAttack is set from
 * the request until the recovery ends and keeps the shield down for that time, while a raised
 * shield in turn makes AttackRequest() give up.
 */
#include "game/run/bosses/boss_controller_paladin.h"

#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component_types.h"
#include "game/foundation/fx/particle_manager.h"
#include "game/run/bosses/player_controller_boss.h"
#include "game/run/combat/item_factory.h"

namespace hexring {
namespace {

const engine::ComponentType<BossControllerPaladin> componentType("BossControllerPaladin");

}  // namespace

float BossControllerPaladin::FanOffset(std::size_t index, std::size_t count) {
    // A lone cone has no range to spread over, and count - 1 would be 0 in the remap. Three cones
    // get -35, 0 and 35.
    if (count < 2) return 0.0f;
    return engine::Mathf::remap(static_cast<float>(index), 0.0f, static_cast<float>(count - 1), -FanHalfWidth, FanHalfWidth);
}

bool BossControllerPaladin::ShieldUp() const {
    const PaladinShieldController* guard = shield.get();
    return guard && guard->Interactable();
}

void BossControllerPaladin::SetShield(bool up) {
    if (PaladinShieldController* guard = shield.get()) guard->SetInteractable(up);
}

void BossControllerPaladin::update() {
    BossControllerBase::update();
    if (IsActive()) ShieldCycle();
    if (_followPlayer) LookAtRunPlayer();
}

void BossControllerPaladin::ShieldCycle() {
    if (_readyToAttack) return;
    const float since = engine::Engine::current().clock().unscaledTime() - _defenceTime;
    if (since <= defenceCooldown) return;
    if (!ShieldUp()) {
        if (engine::ParticleSystem* effect = shieldParticle.get()) effect->play(true);
        SetBool(SecondaryStateHash(), true);
        SetShield(true);
    }
    if (since <= defenceCooldown + defenceDuration) return;
    SetBool(SecondaryStateHash(), false);
    SetShield(false);
    if (engine::ParticleSystem* effect = shieldParticle.get()) effect->stop(true);
    // Set ahead of the present time, so the next cooldown starts only after attackInterval. With
    // the default times and a start at 0, the shield rises just after 2, falls just after 4, and
    // rises again just after 4 + 4 + 2 = 10.
    _defenceTime = engine::Engine::current().clock().unscaledTime() + attackInterval;
}

void BossControllerPaladin::AttackRequest() {
    // Behind the shield this attack is lost; the clock goes on.
    if (ShieldUp()) return;
    BeginCharge();
    _readyToAttack = true;
    const engine::Vector3 from = transform().position();
    // BeginCharge() must have run, as it sets _targetPos. With the target along +z the aim is 180,
    // and three cones get 145, 180 and 215.
    const float aim = HeadingAwayFrom(from, _targetPos);
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        BossDamageIndicator* indicator = indicators[i].get();
        if (!indicator) continue;
        indicator->Init(from, indicatorPivot, getReadyTime, attackScale, aim + FanOffset(i, indicators.size()), attackAngle,
                        AttackOnceFilled());
    }
}

engine::Task<> BossControllerPaladin::Attack() {
    ShakeCamera(ShakeSeconds, ShakeAmplitude);
    PlayerControllerBoss* player = FightPlayer();
    const engine::GameObject* turning = rotationObject.get();
    // The gaze has been held since BeginCharge(), so this axis still matches the aim the
    // indicators were given.
    const engine::Vector3 forward = turning ? turning->transform().forward() : transform().forward();
    const engine::Vector3 d = player ? player->transform().position() - transform().position() : engine::Vector3::zero();
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        if (BossDamageIndicator* indicator = indicators[i].get()) indicator->Hide();
        const engine::Vector3 dir = engine::Quaternion::angleAxis(FanOffset(i, indicators.size()), engine::Vector3::up()) * forward;
        // The axis points away from the target, so 180 - a is how far the player stands off the
        // cone's middle. With 30 degree cones, 10 degrees off gives a = 170 and a hit; 17 off the
        // middle one of three misses it, and the side cone too, at 18.
        const float a = engine::Vector3::angle(d, dir);
        engine::Log::info("BOSS ANGLE " + ItemFactory::NumberText(a));
        // The cone opens opposite the forward axis: towards the target.
        if (player && 180.0f - a <= attackAngle / 2.0f) {
            player->Damage(1.0f);
            if (ParticleManager* particles = ParticleManager::Instance()) particles->PlayParticle("Hit", player->transform().position());
        }
    }
    if (engine::ParticleSystem* effect = attackParticle.get()) effect->play(true);
    co_await kelvaro::ExtTask::WaitSeconds(RecoverSeconds);
    // Only after the recovery may the shield cycle run and the gaze follow again.
    _readyToAttack = false;
    _followPlayer = true;
}

engine::Task<> BossControllerPaladin::Death() {
    for (const auto& indicator : indicators) {
        if (BossDamageIndicator* shown = indicator.get()) shown->Hide();
    }
    return BossControllerBase::Death();
}

}  // namespace hexring
