/*
 * Declares a boss whose strike is announced by a filling ground marker. The timings are
 * compile-time constants, while the cone's angle, scale and pivot and the two references are
 * described in fields() and can differ per boss.
 */
#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "engine/math/vector2.h"
#include "engine/ref.h"
#include "engine/rendering/particle_system.h"
#include "engine/scene/component_of.h"
#include "engine/tasks/task.h"
#include "game/run/bosses/boss_controller_base.h"
#include "game/run/bosses/boss_damage_indicator.h"

namespace hexring {

// One cone strike at where the player stood when the attack was requested.
class BossControllerValkyre : public engine::ComponentOf<BossControllerValkyre, BossControllerBase> {
public:
    // Given to the indicator as its fill time, so the player has 1.6 seconds between the request
    // and the fill's report.
    static constexpr float FillSeconds = 1.6f;
    static constexpr float ShakeSeconds = 0.1f;
    static constexpr float ShakeAmplitude = 4.0f;
    static constexpr float RecoverSeconds = 0.5f;

    // Degrees, the width of the cone.
    float attackAngle = 40.0f;
    // Becomes the indicator's local scale on x, y and z alike.
    float attackScale = 10.0f;
    engine::Vector2 indicatorPivot;
    // May be unset: AttackRequest then stops after BeginCharge, and Attack and Death skip the
    // hiding.
    engine::Ref<BossDamageIndicator> indicator;
    engine::Ref<engine::ParticleSystem> attackParticle;

    static constexpr auto fields() {
        using V = BossControllerValkyre;
        // The base's fields are joined in here; a new tunable must be added to this list to be
        // described with them.
        return engine::fieldsOf(bossFields(), std::make_tuple(engine::field("attackAngle", &V::attackAngle),
                                                              engine::field("attackScale", &V::attackScale),
                                                              engine::field("indicatorPivot", &V::indicatorPivot),
                                                              engine::field("indicator", &V::indicator),
                                                              engine::field("attackParticle", &V::attackParticle)));
    }

    void AttackRequest() override;
    engine::Task<> Attack() override;
    engine::Task<> Death() override;

protected:
    void update() override;
};

}  // namespace hexring
