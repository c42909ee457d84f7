/*
 * Drives a boss whose attack is timed by a wait: AttackRequest() charges for getReadyTime, then
 * triggers the animation whose event calls Attack(). That lays the discs out one after another,
 * and each one calls Strike() when it has filled. The gaze follows the player except between the
 * charge and Attack().
 */
#include "game/run/bosses/boss_controller_mage.h"

#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/scene/component_types.h"
#include "game/run/bosses/player_controller_boss.h"

namespace hexring {
namespace {

const engine::ComponentType<BossControllerMage> componentType("BossControllerMage");

}  // namespace

float BossControllerMage::StrikeCycle(float getReadyTime, std::size_t indicatorCount) {
    // The test also keeps a count of 0 from wrapping in the unsigned subtraction. Five indicators
    // and a getReadyTime of 1 give 1 + 0.4 + 1 + 1 = 3.4 seconds.
    const float spread = indicatorCount > 1 ? static_cast<float>(indicatorCount - 1) * IndicatorSpacingSeconds : 0.0f;
    return getReadyTime + spread + FillSeconds + HoldSeconds;
}

void BossControllerMage::update() {
    BossControllerBase::update();
    if (IsActive() && _followPlayer) LookAtRunPlayer();
}

void BossControllerMage::AttackRequest() { kelvaro::ExtTask::NoWait(GetReadyThenAttack()); }

engine::Task<> BossControllerMage::GetReadyThenAttack() {
    BeginCharge();
    co_await kelvaro::ExtTask::WaitSeconds(getReadyTime);
    Trigger(AttackHash());
}

engine::Task<> BossControllerMage::Attack() {
    StopCharge();
    _followPlayer = true;
    auto& random = engine::Engine::current().random();
    const engine::Ref<BossControllerMage> self(*this);
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        if (i > 0) {
            co_await kelvaro::ExtTask::WaitSeconds(IndicatorSpacingSeconds);
            // A dead boss strikes no more.
            if (!IsActive()) co_return;
        }
        BossDamageIndicator* indicator = indicators[i].get();
        // Fetched anew for each disc, since the player moves, or may be gone, during the spacing
        // wait. A skipped slot still takes its 0.1 seconds.
        const PlayerControllerBoss* player = FightPlayer();
        if (!indicator || !player) continue;
        const int x = random.range(OffsetXMin, OffsetXMax);
        const int z = random.range(OffsetZMin, OffsetZMax);
        engine::Vector3 centre = player->transform().position() + engine::Vector3{static_cast<float>(x), 0.0f, static_cast<float>(z)};
        centre.y = 0.0f;
        indicator->Init(centre, indicatorPivot, FillSeconds, attackRadius, 0.0f, 360.0f, [self](BossDamageIndicator& filled) {
            if (BossControllerMage* mage = self.get()) kelvaro::ExtTask::NoWait(mage->Strike(filled));
        });
    }
}

engine::Task<> BossControllerMage::Strike(BossDamageIndicator& indicator) {
    if (PlayerControllerBoss* player = FightPlayer()) {
        // The player's place at the moment of filling counts, not the one the disc was aimed at,
        // so walking out in time escapes it.
        if (engine::Vector3::distance(player->transform().position(), indicator.transform().position()) <= attackRadius) {
            player->Damage(1.0f);
            ShakeCamera(ShakeSeconds, ShakeAmplitude);
        }
    }
    co_await kelvaro::ExtTask::WaitSeconds(HoldSeconds);
    indicator.Hide();
}

engine::Task<> BossControllerMage::Death() {
    for (const auto& indicator : indicators) {
        // This override is no coroutine: the discs are hidden as soon as it is called, before the
        // base's death flow.
        if (BossDamageIndicator* shown = indicator.get()) shown->Hide();
    }
    return BossControllerBase::Death();
}

}  // namespace hexring
