/*
 * Here a wand's level is turned into stat buffs. A test stores the wand table, then raises
 * OnUnlockedNewHand with a hand whose index names the wand; WandStatAdjuster multiplies that
 * entry's factors by the table's common factor and sets them on the player's float effects, where
 * factor() reads them back. Buffs stay until a later wand sets the same stat, so the order of the
 * steps matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "game/foundation/config/records/wand_stats_properties.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/stats/float_effect.h"
#include "game/run/combat/hand_model.h"
#include "game/run/combat/wand_stat_adjuster.h"
#include "support/run_fixture.h"

namespace {

using hexring::GateType;
using hexring::PlayerSignals;
using hexring::WandStatAdjuster;

class WandBuffs : public run_testing::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        build(run_testing::kModifiers);
        build(R"({"name": "Buffs", "components": [
          {"type": "WandStatAdjuster", "fields": {"config": "RemoteConfigs/WandStatsRemoteConfig"}}]})");
        hand = &engine::GameObject::create("Hand").addComponent<hexring::HandModel>();
    }
    void showWand(int index) {
        // The index is set before the raise, because the signal carries only the hand and the wand
        // is read from it.
        hand->activeWandIndexData.index = index;
        PlayerSignals::OnUnlockedNewHand.raise(*hand);
    }
    static std::optional<float> factor(const PlayerSignals::FloatEffectLookup& modifier) {
        hexring::FloatEffect& effect = *modifier();
        // An absent buff gives nullopt, which keeps it apart from a buff with a factor of 1. The
        // lookup must return an effect, as it is dereferenced unchecked.
        if (!effect.HasEffect(WandStatAdjuster::WandEffect)) return std::nullopt;
        return effect.GetResult();
    }

    hexring::HandModel* hand = nullptr;
};

TEST_F(WandBuffs, EachWandSetsItsBuffsAndLeavesTheOthersAsTheyWere) {
    // Wand 1 names only the range, which no modifier holds; wand 2 only the fire rate.
    hexring::RemoteConfigContainer::AddValueOrUpdate(
        "wand_stats", hexring::WandStatsProperties{{{0, {{GateType::FireRate, 1.1f}, {GateType::Power, 1.2f}}},
                                                    {1, {{GateType::FireRange, 9.0f}}},
                                                    {2, {{GateType::FireRate, 1.5f}}}},
                                                   2.0f});
    struct Step {
        int wand;
        std::optional<float> fireRate, power;
    };
    // The common factor is 2, so 1.1 gives 2.2 and 1.5 gives 3.0. Going back from wand 2 to wand 0
    // reads 2.2 again: a buff replaces the one before it and does not stack. Doubling a float is
    // exact, so the values can be compared without a tolerance.
    const Step steps[] = {
        {0, 2.2f, 2.4f},
        {1, 2.2f, 2.4f},
        {2, 3.0f, 2.4f},
        {0, 2.2f, 2.4f},
        {9, 3.0f, 2.4f},    // past the list: the last entry
        {-2, 2.2f, 2.4f},   // below it: the first
    };
    EXPECT_EQ(factor(PlayerSignals::GetFireRateEffect()), std::nullopt);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.wand);
        showWand(s.wand);
        EXPECT_EQ(factor(PlayerSignals::GetFireRateEffect()), s.fireRate);
        EXPECT_EQ(factor(PlayerSignals::GetPowerEffect()), s.power);
    }
    // The range buff of wand 1 is passed over without an error, unlike the unknown stat in the
    // next test.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception), 0u);
}

TEST_F(WandBuffs, AStatNoModifierKnowsIsAnError) {
    hexring::RemoteConfigContainer::AddValueOrUpdate(
        "wand_stats",
        hexring::WandStatsProperties{{{0, {{GateType::Power, 1.5f}, {static_cast<GateType>(7), 2.0f}}}}, 1.0f});
    showWand(0);
    // The error ends up in the log and does not reach the code that raised the signal. Power
    // stands first in the list, so it is set before the unknown stat is met.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception, "buffType"), 1u);
    EXPECT_EQ(factor(PlayerSignals::GetPowerEffect()), 1.5f) << "the buffs before it are in place";
}

}  // namespace
