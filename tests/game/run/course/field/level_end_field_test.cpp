/*
 * Tests the finish area of a level: rows of blocks laid out from a config, the platforms and arena
 * behind them, the rewards, the collected history and the high score sign. SetUp() writes a small
 * layout and a row prefab into the content copy and instantiates the area; newLevel() then raises
 * LevelCreated and steps until the rows stand. From there a test shoots blocks or runs into them
 * and reads the scene, the preferences, the history file and the recorded end-of-run signals.
 * Preferences and history carry over from one newLevel() to the next within a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/data/file_system.h"
#include "engine/data/json_reader.h"
#include "engine/data/object_document.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "engine/signals/signal_registry.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/game_signals.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/wallets/tome_currency_manager.h"
#include "game/foundation/stats/bullet_args.h"
#include "game/run/course/field/finish_layer_adjuster.h"
#include "game/run/course/field/high_score_controller.h"
#include "game/run/course/field/interactable_finish_entity.h"
#include "game/run/course/field/level_end_collected_history_manager.h"
#include "support/child_named.h"
#include "support/shipped_content.h"

namespace {

using hexring::InteractableFinishEntity;
using hexring::LevelEndCollectedHistoryManager;
using hexring::LevelEndHexRewardType;
using hexring::Placement;

// A row of three blocks, one per lane, each with its body, label and three pickups.
std::string Block(const char* name, int lane, float x) {
    // References carry the block's name, as in L/Health#Text, because the three blocks share one
    // row and their children have the same names. The visuals go coin, tome, chest, and the tests
    // rely on that order when they index rewardVisuals with 0 and 2.
    const std::string n(name);
    return R"({"name": ")" + n + R"(", "position": {"x": )" + std::to_string(x) + R"(, "y": 0, "z": 0},
      "components": [{"type": "InteractableFinishEntity", "fields": {"txtHealth": ")" + n + R"(/Health#Text",
        "rewardVisuals": [")" + n + "/Coin\", \"" + n + "/Tome\", \"" + n + R"(/Chest"], "placement": )" +
           std::to_string(lane) + R"(, "model": ")" + n + R"(/Model"}}],
      "children": [{"name": "Model"}, {"name": "Health", "components": [{"type": "Text"}]},
                   {"name": "Coin"}, {"name": "Tome"}, {"name": "Chest"}]})";
}

// Rows at 10, 14, ... from layouts of 5, 6 and 7 rows; row 2's centre and row 1's left carry a chest
// and a tome in the first layout, row 3's centre a chest no catalogue knows.
constexpr const char* kLayout = R"({"$type": "LevelEndEntitiesRemoteConfig", "remoteConfigKey": "test_level_end_unused",
  "defaultProperties": {"beginPos": 10, "gap": 4, "entityLevelBased": [
    {"entityCount": 5, "entityProperties": [{"index": 0, "health": 12, "prize": 5}, {"index": 1, "health": 3, "prize": 6}],
     "rewardPlacements": [
       {"rowIndex": 2, "rewards": [{"side": 1, "levelEndHexRewardType": 2, "chestId": "wooden_chest", "tomeCount": 0}]},
       {"rowIndex": 1, "rewards": [{"side": 0, "levelEndHexRewardType": 1, "chestId": "", "tomeCount": 2}]},
       {"rowIndex": 3, "rewards": [{"side": 1, "levelEndHexRewardType": 2, "chestId": "no_such_chest", "tomeCount": 0}]}]},
    {"entityCount": 6, "entityProperties": [{"index": 0, "health": 1, "prize": 1}], "rewardPlacements": []},
    {"entityCount": 7, "entityProperties": [{"index": 0, "health": 1, "prize": 1}, {"index": 1, "health": 2, "prize": 2},
                                            {"index": 2, "health": 3, "prize": 3}, {"index": 3, "health": 4, "prize": 4}],
     "rewardPlacements": []}]}})";

// The finish area: its platforms every 5 units, the rows' parent with the high score, the sign, the arena.
std::string Area() {
    // One loop writes the platforms and the references to them, so both lists have the same order,
    // from P0 at z 0 to P11 at z 55.
    std::string platforms;
    std::string refs;
    for (int k = 0; k < 12; ++k) {
        // The comma goes before an entry and not after it, since JSON takes no trailing one.
        if (k) platforms += ",", refs += ",";
        platforms += R"({"name": "P)" + std::to_string(k) + R"(", "position": {"x": 0, "y": 0, "z": )" + std::to_string(5 * k) + "}}";
        refs += "\"Platforms/P" + std::to_string(k) + "\"";
    }
    return R"({"name": "Area", "components": [{"type": "FinishLayerAdjuster", "fields": {
        "entitiesConfig": "Test/Layout", "finishEntityGroupPrefab": "Test/Row", "entitiesParent": "Entities",
        "bossLayer": "Arena#BossLayer", "platformObjects": [)" + refs + R"(]}}],
      "children": [
        {"name": "Entities", "components": [{"type": "HighScoreController", "fields": {"highscoreSign": "Sign#HighscoreSignController"}}]},
        {"name": "Platforms", "children": [)" + platforms + R"(]},
        {"name": "Sign", "components": [{"type": "HighscoreSignController", "fields": {
            "newHighscoreObject": "Sign/New", "highscoreObject": "Sign/Old"}}],
         "children": [{"name": "New"}, {"name": "Old"}]},
        {"name": "Arena", "components": [{"type": "BossLayer"}]}]})";
}

// Gives a test one finish area in which it can build levels as often as it needs. A rebuild
// replaces the rows but leaves preferences and history alone, which the chest test depends on.
class LevelEndField : public testing_support::ShippedContentCopy {
protected:
    void SetUp() override {
        ShippedContentCopy::SetUp();
        // Signals and the ended flag are static and would outlive a test. The reset has to come
        // before Init() and the subscription below, or it could drop listeners that were just
        // added.
        engine::SignalRegistry::resetAll();
        hexring::GameSignals::_isEnded = false;
        useDataFolder();
        // Both documents must be written before a level is built, as the area names them as its
        // config and its row prefab.
        content.write("Test/Layout", kLayout);
        content.write("Test/Row", R"({"name": "Row", "children": [)" + Block("L", 0, -2.3f) + "," + Block("C", 1, 0) + "," +
                                      Block("R", 2, 2.3f) + "]}");
        LevelEndCollectedHistoryManager::Init();
        hexring::GameSignals::EndGameAction.add(engine::Delegate<void(bool)>::callable(this, [this](bool success) {
            ends.push_back(success);
        }));
        // The course's last segment at 100: the area starts at 120.
        auto& segment = engine::GameObject::create("Segment");
        segment.setTag("Platform");
        segment.transform().setPosition({0, 0, 100});
        area = &engine::ObjectDocument::instantiate(engine::JsonReader::parse(Area()));
    }

    hexring::FinishLayerAdjuster& adjuster() { return *area->getComponent<hexring::FinishLayerAdjuster>(); }
    engine::GameObject& entities() { return *adjuster().entitiesParent.get(); }
    // Builds as a new level does: a frame after its creation.
    void newLevel() {
        hexring::GameSignals::LevelCreated.raise();
        // The rows are not there right after the signal, so entities() and block() may be read
        // only once these steps have run.
        step(3);
    }
    InteractableFinishEntity& block(int row, int lane) {
        // The lane works as an index because Test/Row lists its blocks left, centre, right. at()
        // throws for a row or lane that was not built instead of reading past the end.
        return *entities().children().at(static_cast<std::size_t>(row))->getComponentsInChildren<InteractableFinishEntity>().at(
            static_cast<std::size_t>(lane));
    }
    static void shoot(InteractableFinishEntity& target, float power) {
        hexring::BulletArgs args;
        // Only the power is set and the answer is dropped, since the tests read the effect from
        // the block itself.
        args.power = power;
        auto shot = target.InteractWithBullet(args);
        (void)shot;
    }
    engine::GameObject& sign(const char* which) { return testing_support::child(testing_support::child(*area, "Sign"), which); }
    int highscore() { return e().preferences().getInt(hexring::PlayerPrefsKeys::HighscoreInt, 0); }

    engine::GameObject* area = nullptr;
    // The success flag of each EndGameAction raised in the test, in order; empty means that the
    // run has not ended.
    std::vector<bool> ends;
};


TEST_F(LevelEndField, RowsStandByTheLayoutAndTheArenaFollowsTheLastPlatformLeft) {
    newLevel();
    EXPECT_FLOAT_EQ(area->transform().position().z, 120.0f);
    ASSERT_EQ(entities().children().size(), 5u);
    // beginPos 10 plus a gap of 4 per row gives 10, 14, 18, 22 and 26, measured from the rows'
    // parent.
    for (int r = 0; r < 5; ++r) {
        EXPECT_FLOAT_EQ(entities().children()[r]->transform().localPosition().z, 10.0f + 4.0f * r) << r;
    }
    // The range is in world units: 120 + 10 for the first row and 120 + 26 for the last.
    EXPECT_FLOAT_EQ(hexring::FinishLayerAdjuster::finishLayerBeginZ, 130.0f);
    EXPECT_FLOAT_EQ(hexring::FinishLayerAdjuster::finishLayerEndZ, 146.0f);
    // The boss's scale reads the same range through the hub.
    const engine::Vector2 range = hexring::GameSignals::GetFinishLayerZRange();
    EXPECT_FLOAT_EQ(range.x, 130.0f);
    EXPECT_FLOAT_EQ(range.y, 146.0f);
    // d = 5 × 4 + 10 − 5 = 25: platforms at 0 to 20 stay, the arena goes 10 past the one at 20.
    const auto& platforms = adjuster().platformObjects;
    // The comparison is strict, so P4 at 20 is the last platform left and P5 at 25 is already
    // hidden.
    for (std::size_t k = 0; k < platforms.size(); ++k) EXPECT_EQ(platforms[k]->activeSelf(), 5 * k < 25) << k;
    EXPECT_FLOAT_EQ(adjuster().bossLayer->transform().position().z, 120.0f + 20.0f + 10.0f);
}

struct LayoutCase {
    // Stored before the level is built. The 7 has no layout of its own and lands on the third,
    // index 2.
    int savedIndex;
    std::size_t rows;
    // The strength expected of each row. The first layout gives 12 and 3 for rows 0 and 1 only, so
    // rows 2 to 4 repeat the 3.
    std::vector<float> healthByRow;
};

// The saved layout index past the last layout takes the last; rows past the strengths take the last.
TEST_F(LevelEndField, LayoutsAndRowStrengthsClampToTheirLastEntry) {
    // The cases share one area, so the row count also proves that the rows of the level before are
    // gone.
    for (const LayoutCase& c : std::vector<LayoutCase>{{0, 5, {12, 3, 3, 3, 3}}, {1, 6, {1, 1, 1, 1, 1, 1}},
                                                       {7, 7, {1, 2, 3, 4, 4, 4, 4}}}) {
        e().preferences().setInt(hexring::PlayerPrefsKeys::LevelEndEntitiesIndex, c.savedIndex);
        newLevel();
        ASSERT_EQ(entities().children().size(), c.rows) << c.savedIndex;
        for (std::size_t r = 0; r < c.rows; ++r) {
            for (int lane = 0; lane < 3; ++lane) {
                EXPECT_FLOAT_EQ(block(static_cast<int>(r), lane).health, c.healthByRow[r]) << c.savedIndex << " row " << r;
                EXPECT_EQ(block(static_cast<int>(r), lane).row, static_cast<int>(r));
            }
        }
    }
}

TEST_F(LevelEndField, ABrokenBlockDropsItsPickupAndPaysWhenRunThrough) {
    newLevel();
    InteractableFinishEntity& coins = block(0, 2);
    EXPECT_EQ(coins.txtHealth->text(), "12.0");
    EXPECT_TRUE(coins.objRoot()->activeSelf());
    EXPECT_FLOAT_EQ(coins.objRoot()->transform().localPosition().y, InteractableFinishEntity::PickupHeight);
    // The cap of 100 keeps a block that never breaks from hanging the test; the checks after the
    // loop fail instead.
    for (int shot = 0; shot < 100 && coins.Interactable(); ++shot) shoot(coins, 1.0f);
    EXPECT_EQ(coins.txtHealth->text(), "");
    EXPECT_FALSE(coins.model->activeSelf());
    step(30);
    // The pickup has come down from PickupHeight to the floor within these steps, before anyone
    // runs through the block.
    EXPECT_NEAR(coins.objRoot()->transform().localPosition().y, 0.0f, 1e-4f);
    // A block already broken takes no more shots.
    auto late = coins.InteractWithBullet(hexring::BulletArgs{});
    (void)late;
    // Running through a broken block takes it off the field and lets the run go on, whereas an
    // unbroken one ends the run with false, as the high score cases show.
    coins.InteractEnter();
    EXPECT_FALSE(coins.gameObject().activeSelf());
    EXPECT_TRUE(ends.empty());

    // The tome at row 1, lane LEFT is saved at once and recorded.
    InteractableFinishEntity& tome = block(1, 0);
    // Asserted first, since the wallet and file checks below would mean nothing for a block that
    // pays coins.
    ASSERT_EQ(tome.rewardType, LevelEndHexRewardType::TOME);
    for (int shot = 0; shot < 100 && tome.Interactable(); ++shot) shoot(tome, 1.0f);
    tome.InteractEnter();
    // The 2 is the tomeCount that the layout gives row 1.
    EXPECT_EQ(hexring::TomeCurrencyManager::CurrentTomeCount(), 2);
    const auto file = engine::FileSystem::readFile(LevelEndCollectedHistoryManager::fullSavePath());
    ASSERT_TRUE(file);
    // Both sides are parsed, so the spacing of the saved file does not matter. Placement 0 is the
    // left lane.
    EXPECT_EQ(engine::JsonReader::parse(*file), engine::JsonReader::parse(R"([{"row": 1, "placement": 0}])"));
}

TEST_F(LevelEndField, ACollectedChestStaysTakenUntilTheBossIsBeaten) {
    newLevel();
    InteractableFinishEntity& chest = block(2, 1);
    ASSERT_EQ(chest.rewardType, LevelEndHexRewardType::CHEST);
    EXPECT_TRUE(chest.objRoot() == chest.rewardVisuals[2].get());
    for (int shot = 0; shot < 100 && chest.Interactable(); ++shot) shoot(chest, 1.0f);
    chest.InteractEnter();
    EXPECT_TRUE(hexring::ChestManager::HasChestReward());
    EXPECT_TRUE(LevelEndCollectedHistoryManager::HasCollected(2, Placement::CENTER));

    // The rebuilt level consults the history: the chest of row 2, centre, is already taken, so its
    // block falls back to the default reward.
    newLevel();
    EXPECT_EQ(block(2, 1).rewardType, LevelEndHexRewardType::DEFAULT);
    // A run stopped at a block keeps the history; a beaten boss clears it.
    hexring::GameSignals::EndGameAction.raise(false);
    EXPECT_TRUE(LevelEndCollectedHistoryManager::HasCollected(2, Placement::CENTER));
    hexring::GameSignals::EndGameAction.raise(true);
    EXPECT_FALSE(LevelEndCollectedHistoryManager::HasCollected(2, Placement::CENTER));
    // The reward is checked on a fresh build, where the cleared history lets the layout's chest
    // come back.
    newLevel();
    EXPECT_EQ(block(2, 1).rewardType, LevelEndHexRewardType::CHEST);
}

TEST_F(LevelEndField, AChestNoCatalogueKnowsPaysCoins) {
    newLevel();
    // The layout asks for a chest here, but its id matches none, so the block has to take both the
    // default reward and the coin visual and leave one error.
    EXPECT_EQ(block(3, 1).rewardType, LevelEndHexRewardType::DEFAULT);
    EXPECT_TRUE(block(3, 1).objRoot() == block(3, 1).rewardVisuals[0].get());
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "no_such_chest"), 1u);
}

// One high score scenario: the row stored beforehand, the row where the run stops, and the value
// and sign expected afterwards.
struct HighscoreCase {
    const char* name;
    int stored;
    int stoppedAt;  // -1: the run is not stopped
    int expectedStored;
    const char* shown;  // "New", "Old" or "" for no sign
    // Read only when a sign is expected, so the cases without one leave it at 0.
    int signRow;
};

void PrintTo(const HighscoreCase& c, std::ostream* os) { *os << c.name; }

class Highscores : public LevelEndField, public ::testing::WithParamInterface<HighscoreCase> {};

TEST_P(Highscores, TheSignMarksTheFarthestRowReachedInTheChapter) {
    const HighscoreCase& c = GetParam();
    // Stored before the build, because a record from an earlier run must show its sign without any
    // stop in this one.
    e().preferences().setInt(hexring::PlayerPrefsKeys::HighscoreInt, c.stored);
    newLevel();
    if (c.stoppedAt >= 0) {
        // The centre block is unbroken, so entering it ends the run as a failure and hands its row
        // on as the result of the level.
        block(c.stoppedAt, 1).InteractEnter();
        EXPECT_EQ(ends, std::vector<bool>{false});
        EXPECT_EQ(std::get<int>(hexring::GameSignals::_levelCompletedParams.Value), c.stoppedAt);
    }
    EXPECT_EQ(highscore(), c.expectedStored);
    EXPECT_EQ(sign("New").activeSelf(), std::string(c.shown) == "New");
    EXPECT_EQ(sign("Old").activeSelf(), std::string(c.shown) == "Old");
    // Place and height are checked only when a sign is expected, and after the steps that let it
    // reach both.
    if (*c.shown) {
        step(30);
        const float rowZ = entities().children()[static_cast<std::size_t>(c.signRow)]->transform().position().z;
        // The sign stands one unit beyond its row: row 2 is at 120 + 18 = 138, so the sign is at
        // 139.
        EXPECT_FLOAT_EQ(sign("New").parent()->transform().position().z, rowZ + 1.0f);
        EXPECT_NEAR(sign("New").parent()->transform().localScale().y, 1.0f, 1e-4f);
    }
}

// Of the five rows, only 1 to 4 can carry a sign: 0 stands for no record, while -1 and 9 lie
// outside the rows and stay stored without being shown. A stop at 3 beats a stored 2 and brings up
// the new sign, but leaves a stored 4 and its old sign as they were.
INSTANTIATE_TEST_SUITE_P(
    Field, Highscores,
    ::testing::Values(HighscoreCase{"stored_row_shown", 2, -1, 2, "Old", 2},
                      HighscoreCase{"none_stored_no_sign", 0, -1, 0, "", 0},
                      HighscoreCase{"a_farther_stop_moves_it", 2, 3, 3, "New", 3},
                      HighscoreCase{"a_nearer_stop_keeps_it", 4, 3, 4, "Old", 4},
                      HighscoreCase{"a_stop_at_row_0_shows_none", 0, 0, 0, "", 0},
                      HighscoreCase{"stored_below_the_rows", -1, -1, -1, "", 0},
                      HighscoreCase{"stored_past_the_rows", 9, -1, 9, "", 0}));

TEST_F(LevelEndField, ADamagedHistoryIsKeptAsideAndReadsAsEmpty) {
    const auto path = LevelEndCollectedHistoryManager::fullSavePath();
    // Placement 7 lies outside the lanes 0 to 2, so the text is valid JSON but the entry is not a
    // valid record.
    ASSERT_TRUE(engine::FileSystem::writeFileAtomic(path, R"([{"row": 1, "placement": 7}])"));
    // Init() already ran in SetUp(), before this file was written, so it has to run again to read
    // it.
    LevelEndCollectedHistoryManager::Init();
    EXPECT_TRUE(LevelEndCollectedHistoryManager::Entries().empty());
    EXPECT_FALSE(engine::FileSystem::exists(path));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "level-end history is damaged"), 1u);
    // With the damaged file moved away, the next save starts a new one that holds just this entry.
    LevelEndCollectedHistoryManager::SetCollected(0, Placement::RIGHT);
    EXPECT_EQ(engine::JsonReader::parse(*engine::FileSystem::readFile(path)),
              engine::JsonReader::parse(R"([{"row": 0, "placement": 2}])"));
}

}  // namespace
