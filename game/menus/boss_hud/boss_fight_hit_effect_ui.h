#pragma once

#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/foundation/signals/state_enum.h"

namespace hexring {

class PlayerControllerBoss;

// The red overlay of the boss fight: each hit on the player raises it and it fades again, until
// the player's health falls below a share of its max; from then on it pulses for the rest of the
// fight. Shown from the start of the boss state to the boss's death or the level's end.
class BossFightHitEffectUI : public engine::ComponentOf<BossFightHitEffectUI> {
public:
    static constexpr float PulseLowAlpha = 0.1f;
    static constexpr float PulseSeconds = 1.0f;

    engine::Ref<engine::Image> damageEffect;
    // Alpha lost per second.
    float damageEffectReductionTimeMultiplier = 1.0f;
    // Alpha gained per point of damage.
    float damageEffectIncrementMultiplier = 0.5f;
    // The share of max health below which the overlay pulses for good.
    float damageEffectPermanentRatio = 0.3f;
    // The pulse's upper alpha.
    float damageEffectPermanentAlpha = 0.5f;

    static constexpr auto fields() {
        using S = BossFightHitEffectUI;
        return std::make_tuple(engine::field("damageEffect", &S::damageEffect),
                               engine::field("damageEffectReductionTimeMultiplier", &S::damageEffectReductionTimeMultiplier),
                               engine::field("damageEffectIncrementMultiplier", &S::damageEffectIncrementMultiplier),
                               engine::field("damageEffectPermanentRatio", &S::damageEffectPermanentRatio),
                               engine::field("damageEffectPermanentAlpha", &S::damageEffectPermanentAlpha));
    }

    void OnPlayerTakeDamage(float damage);
    void StateChange(StateEnum oldState, StateEnum newState);

    bool PermanentEffectApplied() const { return _permanentDamageEffectApplied; }

protected:
    void awake() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;

private:
    void EndGameAction(bool success);
    void OnBossKilled(int bossIndex);
    void StartPulse();
    float Alpha() const;
    void SetAlpha(float alpha);

    bool _permanentDamageEffectApplied = false;
    engine::Tween _permaEffectTween;
    engine::Ref<PlayerControllerBoss> _playerController;
};

}  // namespace hexring
