#pragma once

#include <tuple>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/text.h"
#include "game/foundation/signals/state_enum.h"
#include "game/menus/boss_hud/health_bar.h"

namespace hexring {

// The boss fight's bars and the boss's name. Shown exactly while the boss state runs; the boss and
// the fight's player reach it through the boss hub to move their bars.
class BossUI : public engine::ComponentOf<BossUI> {
public:
    engine::Ref<HealthBar> bossHealth;
    engine::Ref<HealthBar> playerHealth;
    engine::Ref<engine::Text> txtBossName;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("bossHealth", &BossUI::bossHealth),
                               engine::field("playerHealth", &BossUI::playerHealth),
                               engine::field("txtBossName", &BossUI::txtBossName));
    }

    BossUI* GetBossUI() { return this; }
    // A max health of 0 or less shows an empty bar.
    void SetBossHealthBar(float health, float maxHealth);
    void SetPlayerHealthBar(float health, float maxHealth);
    // The current chapter's boss name; empty without a boss manager or a boss for the chapter.
    void Init();
    void StateChange(StateEnum oldState, StateEnum newState);

    // health / maxHealth, or 0 when there is no max health to divide by.
    static float Fraction(float health, float maxHealth);

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace hexring
