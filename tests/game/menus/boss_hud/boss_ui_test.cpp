/*
 * Checks when the bars of the boss HUD show, which boss name they carry and how the two health
 * bars follow their values. The tests raise state changes through the fixture and read the widgets
 * back. The name comes from a BossManager, which the fixture does not make, so a test that wants a
 * name calls withBossManager before it starts the fight.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/json_value.h"
#include "engine/data/object_document.h"
#include "engine/scene/game_object.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/run/bosses/boss_manager.h"
#include "boss_hud_fixture.h"

namespace {

using boss_hud_testing::BossHudTest;
using hexring::BossSignals;
using hexring::StateEnum;

class BossHud : public BossHudTest {
protected:
    // A failed ASSERT leaves this helper and not the test that called it, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void withBossManager() {
        engine::ObjectDocument::instantiate(
            engine::Json::parse(R"({"name": "Managers", "components": [{"type": "BossManager"}]})"));
        ASSERT_TRUE(hexring::BossManager::Instance);
    }
    bool shown() { return part("Bars").activeInHierarchy(); }
    std::string bossName() { return ui().txtBossName->text(); }
};

TEST_F(BossHud, ShowsExactlyDuringTheBossStateAndAnswersTheHubMeanwhile) {
    EXPECT_FALSE(shown());
    // BossUI sits on the very object that is hidden, yet the hub must find it before the first
    // fight and between fights.
    EXPECT_EQ(BossSignals::GetBossUI(), &ui());

    struct Change {
        StateEnum from, to;
        bool shown;
    };
    // Each change starts from the state the one before ended in. The boss state is entered once
    // from FinishState and once from EmptyState, as the new state alone decides.
    for (const Change c : {Change{StateEnum::EmptyState, StateEnum::RunState, false},
                           Change{StateEnum::RunState, StateEnum::FinishState, false},
                           Change{StateEnum::FinishState, StateEnum::BossState, true},
                           Change{StateEnum::BossState, StateEnum::EmptyState, false},
                           Change{StateEnum::EmptyState, StateEnum::BossState, true},
                           Change{StateEnum::BossState, StateEnum::RunState, false}}) {
        changeState(c.to, c.from);
        EXPECT_EQ(shown(), c.shown) << hexring::ToString(c.from) << " to " << hexring::ToString(c.to);
        EXPECT_EQ(BossSignals::GetBossUI(), &ui());
    }

    // Counted while the HUD is alive. A drop is enough, as more than one of its parts may listen.
    const std::size_t listeners = hexring::GameSignals::stateChange.count();
    e().destroy(*hud);
    step();
    EXPECT_EQ(BossSignals::GetBossUI(), nullptr);
    EXPECT_LT(hexring::GameSignals::stateChange.count(), listeners);
    // Nothing is expected of this but to return: a listener left behind would be called on a
    // destroyed object.
    changeState(StateEnum::BossState);
}

TEST_F(BossHud, NamesTheChaptersBossWhenTheFightBegins) {
    ASSERT_NO_FATAL_FAILURE(withBossManager());
    const hexring::BossManager& bosses = *hexring::BossManager::Instance;
    for (int chapter : {0, 1, 2}) {
        e().preferences().setInt(hexring::PlayerPrefsKeys::SuccessLevelCountInt, chapter);
        // The name is taken from the manager and not written out here. Neighbouring chapters need
        // different names, because the label still shows the previous one until the fight begins.
        const std::string expected = bosses.CurrentBossName();
        ASSERT_FALSE(expected.empty()) << chapter;
        // The name is read as the fight begins, not before.
        EXPECT_NE(bossName(), expected) << chapter;
        fight();
        EXPECT_EQ(bossName(), expected) << chapter;
        // Leaves the boss state, so that the next round enters it anew.
        changeState(StateEnum::EmptyState, StateEnum::BossState);
    }
}

TEST_F(BossHud, WithoutABossManagerTheNameIsEmptyAndTheBarsStillWork) {
    // Old text is put in first, so an empty name proves that the fight cleared it.
    part("Bars/Boss/Name").getComponent<engine::Text>()->setText("stale");
    fight();
    EXPECT_TRUE(shown());
    EXPECT_EQ(bossName(), "");
    // Current health comes first and the maximum second: 30 of 40 fills 0.75.
    ui().SetBossHealthBar(30.0f, 40.0f);
    seconds(hexring::HealthBar::SlideSeconds + 0.1);
    EXPECT_FLOAT_EQ(healthFill("Boss"), 0.75f);
}

TEST_F(BossHud, ThePlayersBarFollowsTheFightsPlayer) {
    fight();
    seconds(hexring::HealthBar::SlideSeconds + 0.1);
    EXPECT_FLOAT_EQ(healthFill("Player"), 1.0f);
    EXPECT_EQ(percent("Player"), "100.0%");

    fighter->Damage(2.5f);
    // Read with no frame in between: this fill takes the new health at once, 7.5 of 10, while the
    // health fill is read after the slide has had its time and a tenth of a second more.
    EXPECT_FLOAT_EQ(damageFill("Player"), 0.75f);
    seconds(hexring::HealthBar::SlideSeconds + 0.1);
    EXPECT_FLOAT_EQ(healthFill("Player"), 0.75f);
    EXPECT_EQ(percent("Player"), "75.0%");
    // The boss's bar is a bar of its own.
    EXPECT_FLOAT_EQ(damageFill("Boss"), 1.0f);
}

}  // namespace
