/*
 * Checks that the boss manager's answers follow the saved count of won levels, looped over the
 * shipped boss order, and that one manager at a time is on record. The expected rows are read from
 * the same order asset, so the checks hold for an order of any length from three up. A test writes
 * the saved count first and then asks the manager, with no step in between.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "game/foundation/config/assets/boss_order_remote_config.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/run/bosses/boss_manager.h"
#include "support/engine_fixture.h"

namespace {

using namespace hexring;

class BossManagerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        useDataFolder();
    }

    // A gtest ASSERT needs a void function, so a missing asset throws here instead, which fails
    // the test before a null is read.
    BossOrderRemoteConfig& order() {
        auto* asset = e().resources().load<BossOrderRemoteConfig>("RemoteConfigs/BossOrderRemoteConfig");
        if (!asset) throw std::runtime_error("the shipped boss order is missing");
        return *asset;
    }

    BossManager& spawn() { return engine::GameObject::create("Bosses").addComponent<BossManager>(); }
    // Sets the saved count outright; it does not add to it.
    void killBosses(int count) { e().preferences().setInt(PlayerPrefsKeys::SuccessLevelCountInt, count); }
};

// Every answer comes from the saved chapter, so a kill changes them at once.
TEST_F(BossManagerTest, AnswersForTheChapterAndLoopsAfterTheLastBoss) {
    auto& manager = spawn();
    const int count = order().GetBossCount();
    ASSERT_GE(count, 3);
    EXPECT_EQ(manager.GetBossCount(), count);
    // The first boss, the second, the last, the first again and one in the third round. With 3
    // bosses the final case is 7 kills: row 7 % 3 = 1, and next 8 % 3 = 2.
    for (int kills : {0, 1, count - 1, count, 2 * count + 1}) {
        SCOPED_TRACE(kills);
        killBosses(kills);
        const auto row = order().GetBossConfig(kills % count);
        const auto next = order().GetBossConfig((kills + 1) % count);
        EXPECT_EQ(manager.bossIndex(), kills);
        EXPECT_EQ(manager.GetCurrentBossConfig(), row);
        EXPECT_EQ(manager.GetCurrentBossId(), row.bossId);
        EXPECT_EQ(manager.CurrentBossName(), row.bossName);
        EXPECT_EQ(manager.CurrentBossEnvironment(), row.bossEnvironment);
        EXPECT_EQ(manager.GetSkyboxIndex(), row.bossEnvironment);
        EXPECT_EQ(manager.NextBossId(), next.bossId);
        EXPECT_EQ(manager.NextBossEnvironment(), next.bossEnvironment);
    }
    killBosses(count - 1);
    EXPECT_EQ(manager.NextBossId(), order().GetBossConfig(0).bossId);
}

TEST_F(BossManagerTest, ASecondManagerIsNotRecordedAndTheRecordGoesWithItsManager) {
    auto& firstManager = spawn();
    EXPECT_EQ(BossManager::Instance.get(), &firstManager);
    auto& second = spawn();
    // The refused manager logs this error once, and the first stays on record.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "Handle me!"), 1u);
    EXPECT_EQ(BossManager::Instance.get(), &firstManager);

    e().destroy(second.gameObject());
    step();
    EXPECT_EQ(BossManager::Instance.get(), &firstManager);
    e().destroy(firstManager.gameObject());
    step();
    EXPECT_FALSE(BossManager::Instance);
    auto& next = spawn();
    EXPECT_EQ(BossManager::Instance.get(), &next);
    // Still one error: the record was empty again, so the third manager took it without complaint.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "Handle me!"), 1u);
}

TEST_F(BossManagerTest, IsAComponentTypeWithItsBossOrderField) {
    auto component = engine::ComponentTypes::create("BossManager");
    ASSERT_TRUE(component);
    component->readFields(engine::Json::parse(R"({"bossOrderRemoteConfig": "RemoteConfigs/BossOrderRemoteConfig"})"));
    auto* manager = dynamic_cast<BossManager*>(component.get());
    ASSERT_TRUE(manager);
    // Comparing addresses works because loading the same path again gives the same asset object.
    EXPECT_EQ(manager->bossOrderRemoteConfig.get(), &order());
}

}  // namespace
