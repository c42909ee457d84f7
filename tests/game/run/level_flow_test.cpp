/*
 * Checks how the level manager picks, builds and advances levels, and how two listener components
 * react to the level number and to the run start. A remote order selects entries from a catalogue
 * of five; one saved value indexes that ordered list, while another holds the number shown to the
 * player. Tests write the order and the saved values first and then create the manager, which
 * reads them while it comes up. LevelUp() then moves both values on, and bad indexes show up as
 * logged errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/signals/delegate.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/game_signals.h"
#include "game/run/level_manager.h"
#include "support/child_named.h"
#include "support/content_folder.h"
#include "support/run_fixture.h"

namespace {

using hexring::GameSignals;
using hexring::LevelManager;
using hexring::PlayerPrefsKeys;

// A catalogue of five levels, each a template whose root is named after it.
class LevelFlow : public run_testing::RunTest {
protected:
    // The base set-up runs first because the engine must exist before its resource root is set.
    // Level n points to a template called Course n, so the name of the built object tells which
    // catalogue entry was used.
    void SetUp() override {
        RunTest::SetUp();
        for (int i = 0; i < 5; ++i) {
            const std::string n = std::to_string(i);
            content.write("Levels/Level" + n, R"({"levelPrefab": "Levels/Course)" + n + R"("})");
            content.write("Levels/Course" + n, R"({"name": "Course)" + n + R"("})");
        }
        e().resources().setRoot(content.root());
        GameSignals::LevelCreated.add(engine::Delegate<void()>::callable(this, [this] { ++created; }));
    }

    // Writes the order as a JSON list: {2, 0, 1} becomes [2,0,1], and an empty vector becomes [].
    // Call it before levelManager(), which loads the file.
    void order(const std::vector<int>& indexes) {
        std::string list;
        for (int i : indexes) list += (list.empty() ? "" : ",") + std::to_string(i);
        content.write("Order", R"({"remoteConfigKey": "level_order", "defaultProperties": {"levelIndexes": [)" + list + "]}}");
    }
    // Builds the manager and steps one frame, after which its first level stands. Saved values and
    // the loop start have to be set before this call.
    LevelManager& levelManager() {
        auto& object = build(R"({"name": "Levels", "components": [{"type": "LevelManager", "fields": {
            "remoteConfig": "Order",
            "allLevels": ["Levels/Level0", "Levels/Level1", "Levels/Level2", "Levels/Level3", "Levels/Level4"]}}]})");
        step();
        return *object.getComponent<LevelManager>();
    }
    std::vector<std::string> playable(const LevelManager& levels) {
        std::vector<std::string> paths;
        for (const auto& level : levels.allLevels) paths.push_back(level.path());
        return paths;
    }
    engine::Preferences& prefs() { return e().preferences(); }

    testing_support::ContentFolder content;
    // Counts LevelCreated signals, to show whether and how often a level was built.
    int created = 0;
};

TEST_F(LevelFlow, ThePlayableListFollowsTheOrderAndTheSavedLevelIndexesIt) {
    order({2, 0, 1});
    // The saved 1 is a position in the ordered list 2, 0, 1, so it means catalogue level 0 and not
    // level 1.
    prefs().setInt(PlayerPrefsKeys::LevelInt, 1);
    LevelManager& levels = levelManager();
    EXPECT_EQ(playable(levels), (std::vector<std::string>{"Levels/Level2", "Levels/Level0", "Levels/Level1"}));
    ASSERT_TRUE(levels.LevelParent);
    EXPECT_EQ(levels.LevelParent->name(), "Course0(Clone)");
    EXPECT_EQ(levels.CurrentLevelData(), e().resources().load<hexring::LevelData>("Levels/Level0"));
    EXPECT_EQ(created, 1);
}

// A loop start and the saved level index expected before each of seven level-ups.
struct LoopCase {
    const char* name;
    int loopStart;
    std::vector<int> played;
};

class LevelLoop : public LevelFlow, public testing::WithParamInterface<LoopCase> {};

TEST_P(LevelLoop, AfterOnePassTheLoopRestartsAtTheLoopStart) {
    const LoopCase& c = GetParam();
    order({0, 1, 2});
    // Set before the manager exists. With three levels and a start of 1, the first pass plays 0,
    // 1, 2 and later passes repeat 1, 2.
    hexring::RemoteConfigContainer::IgnoreLevelCountInLoop = c.loopStart;
    LevelManager& levels = levelManager();
    std::vector<int> played;
    std::vector<int> shown;
    for (std::size_t i = 0; i < c.played.size(); ++i) {
        // Both numbers are read before LevelUp() changes them, so the first entries describe the
        // starting state.
        played.push_back(prefs().getInt(PlayerPrefsKeys::LevelInt, 0));
        shown.push_back(LevelManager::AnalyticsLevel());
        levels.LevelUp();
    }
    EXPECT_EQ(played, c.played);
    // The shown number keeps counting through the loop while the played index goes back.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(LevelManager::PassedLevelThisSession, 7);
}

// The loop covers the levels from its start to the end of the list: two of three from 1, all three
// from 0, and just the last one from 2.
INSTANTIATE_TEST_SUITE_P(Cases, LevelLoop,
                         testing::Values(LoopCase{"FromOne", 1, {0, 1, 2, 1, 2, 1, 2}},
                                         LoopCase{"FromZero", 0, {0, 1, 2, 0, 1, 2, 0}},
                                         LoopCase{"FromTheLast", 2, {0, 1, 2, 2, 2, 2, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the remote order and the saved values must keep to; each slip falls back to index 0.
TEST_F(LevelFlow, IndexesOutsideTheListsFallBackToTheFirstLevelWithAnError) {
    // 3 is a valid catalogue index; 9 and -1 are not, so both entries become level 0 and two
    // errors are logged.
    order({3, 9, -1});
    // The ordered list has three entries, so a saved 5 falls back to position 0, which holds level
    // 3.
    prefs().setInt(PlayerPrefsKeys::LevelInt, 5);
    // One past the last index of a three-level list. This is not reported until a level-up needs
    // the loop start.
    hexring::RemoteConfigContainer::IgnoreLevelCountInLoop = 3;
    prefs().setInt(PlayerPrefsKeys::VirtualLevelInt, 4);
    LevelManager& levels = levelManager();
    EXPECT_EQ(playable(levels), (std::vector<std::string>{"Levels/Level3", "Levels/Level0", "Levels/Level0"}));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "level 0 plays in its place"), 2u);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "The saved level 5"), 1u);
    EXPECT_EQ(levels.LevelParent->name(), "Course3(Clone)");
    // The level after the fallback is the second, not the one after the bad saved value.
    prefs().setInt(PlayerPrefsKeys::VirtualLevelInt, 1);
    // Shown level 1 is still in the first pass, so the index simply goes from 0 to 1.
    levels.LevelUp();
    EXPECT_EQ(prefs().getInt(PlayerPrefsKeys::LevelInt, -1), 1);

    prefs().setInt(PlayerPrefsKeys::VirtualLevelInt, 4);
    prefs().setInt(PlayerPrefsKeys::LevelInt, 2);
    // Shown level 5 lies beyond the first pass of three, so the loop start is needed now. Being
    // out of range, it is logged and replaced by 0, while the shown number still goes from 4 to 5.
    levels.LevelUp();
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "The loop start 3"), 1u);
    EXPECT_EQ(prefs().getInt(PlayerPrefsKeys::LevelInt, -1), 0);
    EXPECT_EQ(prefs().getInt(PlayerPrefsKeys::VirtualLevelInt, -1), 5);
}

TEST_F(LevelFlow, AnEmptyListBuildsNoLevel) {
    order({});
    LevelManager& levels = levelManager();
    EXPECT_TRUE(levels.allLevels.empty());
    EXPECT_FALSE(levels.LevelParent);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "no level is built"), 1u);
    levels.LevelUp();  // no division by an empty list
    // With nothing saved the shown number counts as 1, so it reaches 2 even though no level
    // exists.
    EXPECT_EQ(prefs().getInt(PlayerPrefsKeys::VirtualLevelInt, -1), 2);
}

// The two editor hooks, through bound calls that show an object.
TEST_F(LevelFlow, ListenersFireInTheirLevelAndAtEveryRunStart) {
    // Builds a new tree on each call. The awake listener compares the shown level during the
    // build, so the saved number must be set beforehand.
    auto hooks = [&] {
        return &build(R"({"name": "Hooks", "children": [
          {"name": "Welcome", "active": false}, {"name": "Go", "active": false},
          {"name": "OnLevel3", "components": [{"type": "LevelAwakeListener", "fields": {"targetLevel": 3,
            "awakeAction": [{"target": "Welcome", "method": "GameObject.SetActive", "argument": "true"}]}}]},
          {"name": "OnStart", "components": [{"type": "StartGameListener", "fields": {
            "onStarted": [{"target": "Go", "method": "GameObject.SetActive", "argument": "true"},
                          {"target": "Go", "method": "NoSuchMethod"}]}}]}]})");
    };

    prefs().setInt(PlayerPrefsKeys::VirtualLevelInt, 2);
    // Shown level 2 does not match the target of 3, so Welcome stays inactive.
    engine::GameObject* other = hooks();
    EXPECT_FALSE(testing_support::child(*other, "Welcome").activeSelf());
    prefs().setInt(PlayerPrefsKeys::VirtualLevelInt, 3);
    engine::GameObject* third = hooks();
    EXPECT_TRUE(testing_support::child(*third, "Welcome").activeSelf());

    // Without this, the first tree's start listener would answer the signal too and the missing
    // method would be logged twice. The step lets the destruction take effect.
    e().destroy(*other);
    step();
    GameSignals::StartGameAction.raise();
    // Go is switched on although the second call in the same list names an unknown method; that
    // one is logged and nothing more.
    EXPECT_TRUE(testing_support::child(*third, "Go").activeSelf());
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "No bound method is called NoSuchMethod"), 1u);
}

}  // namespace
