/*
 * Drives the alpha of a damage overlay from boss-fight signals. The object hides itself in awake
 * but stays subscribed, so the boss state can show it again. While it is active, hits add alpha
 * and update drains it. Once a hit finds the player's health share under the permanent ratio, a
 * flag silences both and a looping tween owns the alpha instead.
 */
#include "game/menus/boss_hud/boss_fight_hit_effect_ui.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "engine/tween/tweens.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/run/bosses/player_controller_boss.h"

namespace hexring {
namespace {

const engine::ComponentType<BossFightHitEffectUI> componentType("BossFightHitEffectUI");

using S = BossFightHitEffectUI;
using StateHandler = engine::Delegate<void(StateEnum, StateEnum)>;
using DamageHandler = engine::Delegate<void(float)>;
using EndHandler = engine::Delegate<void(bool)>;
using KilledHandler = engine::Delegate<void(int)>;

}  // namespace

void BossFightHitEffectUI::awake() {
    GameSignals::stateChange.add(StateHandler::bind<&S::StateChange>(*this));
    BossSignals::OnPlayerTakeDamage.add(DamageHandler::bind<&S::OnPlayerTakeDamage>(*this));
    GameSignals::EndGameAction.add(EndHandler::bind<&S::EndGameAction>(*this));
    BossSignals::OnBossKilled.add(KilledHandler::bind<&S::OnBossKilled>(*this));
    // Comes after the subscriptions, which last until onDestroy: the hidden object needs
    // StateChange to be shown again.
    gameObject().setActive(false);
}

// Hiding the overlay ends the pulse too, which would otherwise loop on without a viewer.
void BossFightHitEffectUI::onDisable() { _permaEffectTween.kill(); }

void BossFightHitEffectUI::onDestroy() {
    _permaEffectTween.kill();
    GameSignals::stateChange.remove(StateHandler::bind<&S::StateChange>(*this));
    BossSignals::OnPlayerTakeDamage.remove(DamageHandler::bind<&S::OnPlayerTakeDamage>(*this));
    GameSignals::EndGameAction.remove(EndHandler::bind<&S::EndGameAction>(*this));
    BossSignals::OnBossKilled.remove(KilledHandler::bind<&S::OnBossKilled>(*this));
}

void BossFightHitEffectUI::StateChange(StateEnum, StateEnum newState) {
    // Leaving the boss state does not hide the overlay; EndGameAction and OnBossKilled do that.
    if (newState != StateEnum::BossState) return;
    gameObject().setActive(true);
    // The player is asked for at each boss state, since this component can wake before a fight has
    // one.
    _playerController = engine::Ref<PlayerControllerBoss>(BossSignals::GetPlayerController());
}

void BossFightHitEffectUI::EndGameAction(bool) { gameObject().setActive(false); }

void BossFightHitEffectUI::OnBossKilled(int) { gameObject().setActive(false); }

void BossFightHitEffectUI::OnPlayerTakeDamage(float damage) {
    if (_permanentDamageEffectApplied) return;
    // Without the fight's player there is no health to read: the hit only flashes.
    if (const PlayerControllerBoss* player = _playerController.get();
        player && damageEffectPermanentRatio > player->currentHealth() / player->healthMax()) {
        // The comparison is strict: with the default ratio of 0.3, a share of 0.29 gets here and
        // exactly 0.3 still flashes. The flag is set first, so later hits and updates leave the
        // alpha to the tween.
        _permanentDamageEffectApplied = true;
        StartPulse();
        return;
    }
    // With the default multiplier, 1 damage adds 0.5, so a second such hit right after reaches the
    // cap of 1.
    SetAlpha(std::min(Alpha() + damageEffectIncrementMultiplier * damage, 1.0f));
}

void BossFightHitEffectUI::update() {
    if (_permanentDamageEffectApplied) return;
    const float dt = engine::Engine::current().clock().deltaTime();
    // Scaling by the frame time keeps the fade independent of frame rate: at the default rate, a
    // full overlay clears in one second.
    SetAlpha(std::max(Alpha() - dt * damageEffectReductionTimeMultiplier, 0.0f));
}

void BossFightHitEffectUI::StartPulse() {
    // The callback goes through a Ref, so a step that runs after this component is gone does
    // nothing.
    const engine::Ref<BossFightHitEffectUI> self(*this);
    _permaEffectTween = engine::Tweens::value<float>(PulseLowAlpha, damageEffectPermanentAlpha, PulseSeconds,
                                                     [self](float alpha) {
                                                         if (BossFightHitEffectUI* effect = self.get()) effect->SetAlpha(alpha);
                                                     })
                            .setLoops(-1, engine::LoopType::Yoyo)
                            .setOwner(*this);
}

float BossFightHitEffectUI::Alpha() const {
    const engine::Image* overlay = damageEffect.get();
    return overlay ? overlay->alpha() : 0.0f;
}

void BossFightHitEffectUI::SetAlpha(float alpha) {
    if (engine::Image* overlay = damageEffect.get()) overlay->setAlpha(alpha);
}

}  // namespace hexring
