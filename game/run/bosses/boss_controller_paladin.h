#pragma once

#include <cstddef>
#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "engine/math/vector2.h"
#include "engine/ref.h"
#include "engine/rendering/particle_system.h"
#include "engine/scene/component_of.h"
#include "engine/tasks/task.h"
#include "game/run/bosses/boss_controller_base.h"
#include "game/run/bosses/boss_damage_indicator.h"
#include "game/run/bosses/paladin_shield_controller.h"

namespace hexring {

// Sweeps a fan of cone strikes at the player, and between attacks raises a shield that throws shots
// back; while it is up the Paladin takes no damage and skips its attacks.
class BossControllerPaladin : public engine::ComponentOf<BossControllerPaladin, BossControllerBase> {
public:
    // The fan's cones turn from -FanHalfWidth to +FanHalfWidth degrees about the aim.
    static constexpr float FanHalfWidth = 35.0f;
    static constexpr float ShakeSeconds = 0.1f;
    static constexpr float ShakeAmplitude = 8.0f;
    static constexpr float RecoverSeconds = 0.5f;

    // Degrees, the width of each cone.
    float attackAngle = 30.0f;
    float attackScale = 10.0f;
    float defenceCooldown = 2.0f;
    float defenceDuration = 2.0f;
    // Seconds to get ready, which is also the indicators' fill time.
    float getReadyTime = 1.5f;
    engine::Vector2 indicatorPivot;
    engine::Ref<engine::ParticleSystem> shieldParticle;
    engine::Ref<engine::ParticleSystem> attackParticle;
    std::vector<engine::Ref<BossDamageIndicator>> indicators;
    engine::Ref<PaladinShieldController> shield;

    static constexpr auto fields() {
        using P = BossControllerPaladin;
        return engine::fieldsOf(
            bossFields(),
            std::make_tuple(engine::field("attackAngle", &P::attackAngle), engine::field("attackScale", &P::attackScale),
                            engine::field("defenceCooldown", &P::defenceCooldown),
                            engine::field("defenceDuration", &P::defenceDuration),
                            engine::field("getReadyTime", &P::getReadyTime),
                            engine::field("indicatorPivot", &P::indicatorPivot),
                            engine::field("shieldParticle", &P::shieldParticle),
                            engine::field("attackParticle", &P::attackParticle),
                            engine::field("indicators", &P::indicators), engine::field("shield", &P::shield)));
    }

    // The turn in degrees of cone `index` of `count` from the aim; a single cone points at it.
    static float FanOffset(std::size_t index, std::size_t count);

    bool ShieldUp() const;

    void AttackRequest() override;
    engine::Task<> Attack() override;
    engine::Task<> Death() override;

protected:
    void update() override;
    bool TakesDamage() const override { return !ShieldUp(); }

private:
    void ShieldCycle();
    void SetShield(bool up);

    bool _readyToAttack = false;
    // Unscaled time the shield cycle counts from; kept from one fight to the next.
    float _defenceTime = 0.0f;
};

}  // namespace hexring
