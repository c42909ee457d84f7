#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "engine/math/vector2.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/tasks/task.h"
#include "game/run/bosses/boss_controller_base.h"
#include "game/run/bosses/boss_damage_indicator.h"

namespace hexring {

// Rains circular strikes around the player: each indicator in turn marks a disc near where the
// player stands, and strikes whoever is inside it once it has filled.
class BossControllerMage : public engine::ComponentOf<BossControllerMage, BossControllerBase> {
public:
    static constexpr float FillSeconds = 1.0f;
    static constexpr float IndicatorSpacingSeconds = 0.1f;
    // A strike's disc stays this long before it goes.
    static constexpr float HoldSeconds = 1.0f;
    static constexpr float ShakeSeconds = 0.1f;
    static constexpr float ShakeAmplitude = 4.0f;
    // Strike centres lie this many whole units from the player: x in [min, max), z in [min, max).
    static constexpr int OffsetXMin = -5;
    static constexpr int OffsetXMax = 5;
    static constexpr int OffsetZMin = 1;
    static constexpr int OffsetZMax = 5;

    // The strike radius and the indicators' scale.
    float attackRadius = 2.0f;
    // Seconds from getting ready to the attack.
    float getReadyTime = 1.0f;
    engine::Vector2 indicatorPivot;
    std::vector<engine::Ref<BossDamageIndicator>> indicators;

    static constexpr auto fields() {
        using M = BossControllerMage;
        return engine::fieldsOf(bossFields(),
                                std::make_tuple(engine::field("attackRadius", &M::attackRadius),
                                                engine::field("getReadyTime", &M::getReadyTime),
                                                engine::field("indicatorPivot", &M::indicatorPivot),
                                                engine::field("indicators", &M::indicators)));
    }

    // From the attack being requested until the last strike's disc has gone, before the attack
    // animation's own lead: the next request must come later, or it takes discs still showing.
    static float StrikeCycle(float getReadyTime, std::size_t indicatorCount);

    void AttackRequest() override;
    engine::Task<> Attack() override;
    engine::Task<> Death() override;

protected:
    void update() override;

private:
    engine::Task<> GetReadyThenAttack();
    engine::Task<> Strike(BossDamageIndicator& indicator);
};

}  // namespace hexring
