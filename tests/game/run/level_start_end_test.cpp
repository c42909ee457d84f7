/*
 * Checks the order of announcements and the saved counters when a run starts and ends. The fixture
 * builds the run scene with a level manager, then subscribes to the game and analytics signals and
 * writes each one into a journal of strings. Tests preset saved values, call StartGame() and
 * EndGame(), and compare the journal and the values afterwards. A flag shared by the two calls
 * lets one end through per start, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/progression/tutorials/tutorial_base.h"
#include "game/run/level_manager.h"
#include "support/run_fixture.h"

namespace {

using hexring::CustomParams;
using hexring::GameSignals;
using hexring::OsprelSignals;
using hexring::PlayerPrefsKeys;
using hexring::StateEnum;
using Journal = std::vector<std::string>;

// A running tutorial, as far as the end of the run is concerned.
class RunningTutorial : public hexring::TutorialBase {
protected:
    // Puts the tutorial in progress as soon as the component is added, so it counts as active
    // without being shown.
    void awake() override { SetState(hexring::TutorialState::InProgress, false); }
    void ShowTutorial() override {}
};

// The game scene with its level manager, and a journal of what the start and the end announce.
class LevelStartEnd : public run_testing::RunTest {
protected:
    // The listeners are added last, after the scene and the manager have come up, so the journal
    // holds nothing from the set-up itself.
    void SetUp() override {
        RunTest::SetUp();
        buildRunScene();
        build(R"({"name": "Levels", "components": [{"type": "LevelManager"}]})");
        step();
        changes.clear();
        auto* self = this;
        GameSignals::stateChange.add(engine::Delegate<void(StateEnum, StateEnum)>::callable(
            self, [this](StateEnum, StateEnum to) { journal.push_back("state " + std::string(hexring::ToString(to))); }));
        GameSignals::StartGameAction.add(engine::Delegate<void()>::callable(self, [this] { journal.push_back("StartGameAction"); }));
        // Also notes the shown level at that moment. The entry reads 7 while the saved value ends
        // at 8, which proves that listeners run before the number moves on.
        GameSignals::EndGameAction.add(engine::Delegate<void(bool)>::callable(self, [this](bool success) {
            journal.push_back(std::string("EndGameAction ") + (success ? "true" : "false") + " at shown level " +
                              std::to_string(prefs().getInt(PlayerPrefsKeys::VirtualLevelInt, 1)));
        }));
        OsprelSignals::LogLevelStarted.add(engine::Delegate<void(int)>::callable(
            self, [this](int level) { journal.push_back("started " + std::to_string(level)); }));
        // Keeps the event type alone; the parameters are dropped because the journal compares
        // plain strings.
        OsprelSignals::OsprelEvent.add(engine::Delegate<void(const std::string&, const std::vector<CustomParams>&)>::callable(
            self, [this](const std::string& type, const std::vector<CustomParams>&) { journal.push_back("event " + type); }));
        OsprelSignals::LogLevelSucceeded.add(engine::Delegate<void(int, const std::vector<CustomParams>&)>::callable(
            self, [this](int level, const std::vector<CustomParams>& params) {
                journal.push_back("succeeded " + std::to_string(level));
                // Kept apart from the journal so that the reported values and their types can be
                // checked.
                completed = params;
            }));
    }
    engine::Preferences& prefs() { return e().preferences(); }
    // -99 stands for a key that was not saved, which tells it apart from a stored 0.
    int saved(const std::string& key) { return prefs().getInt(key, -99); }

    Journal journal;
    std::vector<CustomParams> completed;
};

TEST_F(LevelStartEnd, TheStartSwitchesToTheRunThenReportsThenAnnounces) {
    prefs().setInt(PlayerPrefsKeys::VirtualLevelInt, 7);
    GameSignals::StartGame();
    // Listeners of StartGameAction can rely on the state having changed to RunState already.
    EXPECT_EQ(journal, (Journal{"state RunState", "started 7", "StartGameAction"}));
    EXPECT_FALSE(GameSignals::_isEnded);
}

// An outcome with its row, the journal it must produce and the counters it must leave behind.
struct EndCase {
    const char* name;
    bool success;
    int row;
    Journal journal;
    int chapterAfter;
    int highscoreAfter;
    int offerCountAfter;
};

class LevelEnds : public LevelStartEnd, public testing::WithParamInterface<EndCase> {};

TEST_P(LevelEnds, RunOnceInTheirOrderAndKeepTheCounters) {
    const EndCase& c = GetParam();
    // The presets are all non-zero, so a counter that is reset and one that is kept give different
    // results.
    prefs().setInt(PlayerPrefsKeys::VirtualLevelInt, 7);
    prefs().setInt(PlayerPrefsKeys::HighscoreInt, 4);
    prefs().setInt(PlayerPrefsKeys::CrystalOfferAcceptCountInt, 2);
    prefs().setInt(PlayerPrefsKeys::StatGateCapacityOfferAcceptCountInt, 2);
    prefs().setInt(PlayerPrefsKeys::ScrollCapacityOfferAcceptCountInt, 2);
    const std::string skipKey = PlayerPrefsKeys::UsedSkipAdsCountInt("upgrade_power");
    const std::string coinKey = PlayerPrefsKeys::UsedSoftCurrencyCountInt("upgrade_power");
    prefs().setInt(skipKey, 3);
    prefs().setInt(coinKey, 2);
    engine::GameObject::create("Tutorial").addComponent<RunningTutorial>();
    ASSERT_EQ(hexring::TutorialBase::CurrentActiveTutorials().size(), 1u);

    GameSignals::StartGame();
    // Drops the entries written by the start, leaving those of the end.
    journal.clear();
    GameSignals::EndGame(c.success, c.row);
    // The opposite outcome and another row are passed, so a second pass would show in the journal
    // and in the parameters.
    GameSignals::EndGame(!c.success, 9);  // a second end in the same level does nothing

    EXPECT_EQ(journal, c.journal);
    EXPECT_EQ(saved(PlayerPrefsKeys::SuccessLevelCountInt), c.chapterAfter);
    // A success sets the highscore and the three offer counters to 0. The failure at row 3 leaves
    // the highscore at 4 and the offers at 2.
    EXPECT_EQ(saved(PlayerPrefsKeys::HighscoreInt), c.highscoreAfter);
    for (const char* key : {PlayerPrefsKeys::CrystalOfferAcceptCountInt, PlayerPrefsKeys::StatGateCapacityOfferAcceptCountInt,
                            PlayerPrefsKeys::ScrollCapacityOfferAcceptCountInt}) {
        EXPECT_EQ(saved(key), c.offerCountAfter) << key;
    }
    if (c.success) {
        EXPECT_EQ(saved(PlayerPrefsKeys::LevelEndEntitiesIndex), 1);
    }
    // The upgrade's skip and coin counters go back to 0 after either outcome, unlike the offer
    // counters.
    EXPECT_EQ(saved(skipKey), 0);
    EXPECT_EQ(saved(coinKey), 0);
    EXPECT_EQ(saved(PlayerPrefsKeys::HasPlayedAtLeastOneLevelCompletely), 1);
    // The end of the run must also take the running tutorial off the active list.
    EXPECT_TRUE(hexring::TutorialBase::CurrentActiveTutorials().empty());
    // The shown level goes from 7 to 8 after a failure as well.
    EXPECT_EQ(saved(PlayerPrefsKeys::VirtualLevelInt), 8);
    EXPECT_EQ(completed, (std::vector<CustomParams>{CustomParams("passed_block_count", c.row), CustomParams("earned_money", 0.0)}));
    // The money has to be reported as a double even when it is a whole number such as 0.
    EXPECT_EQ(completed[1].Type, CustomParams::ParamType::Double);
    EXPECT_EQ(state(), StateEnum::EmptyState);
}

// "succeeded 7" is expected in both cases, while the two events belong to the success. Its chapter
// count goes from unsaved to 1; after the failure it is still unsaved, hence -99.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelEnds,
    testing::Values(
        EndCase{"BossKilled", true, -1,
                {"state EmptyState", "event boss_killed_1", "event chapter_unlocked", "EndGameAction true at shown level 7",
                 "succeeded 7"},
                1, 0, 0},
        EndCase{"StoppedAtRowThree", false, 3, {"state EmptyState", "EndGameAction false at shown level 7", "succeeded 7"}, -99,
                4, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// At process start nothing has ended yet, so an end before any start runs in full.
TEST_F(LevelStartEnd, AnEndBeforeAnyStartRunsInFull) {
    // Nothing is saved yet, so the shown level counts as 1 and becomes 2.
    GameSignals::EndGame(false, 0);
    EXPECT_EQ(saved(PlayerPrefsKeys::VirtualLevelInt), 2);
    // No start came in between, so this end is ignored and the level stays at 2.
    GameSignals::EndGame(false, 0);
    EXPECT_EQ(saved(PlayerPrefsKeys::VirtualLevelInt), 2);
}

}  // namespace
