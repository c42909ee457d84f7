/*
 * Exercises the chest reward roll, the chest queue and its persistence, the joining of remote
 * chests, and the boss chest that is granted on a counted kill. SetUp clears the signals, prepares
 * a data folder and records the events raised on enqueueing as lines of text in `events`. Tests
 * then drive the static functions of ChestManager, with or without a live manager built by
 * `manager()`. The order of calls carries much of the meaning: chests may be queued before a
 * manager exists, and remote configuration is stored before one is built.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "core/auto_save_s.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "engine/signals/signal_registry.h"
#include "game/foundation/config/records/chests_rc.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/progression/chests/boss_chest_reward_giver.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/chests/chest_so.h"
#include "game/progression/wallets/card_currency_manager.h"
#include "game/run/bosses/boss_manager.h"
#include "support/engine_fixture.h"

namespace {

using hexring::ChestManager;
using hexring::ChestRewardType;

class Chests : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The reset comes before the recorder is added below, since a reset afterwards would drop
        // the recorder too and `events` would stay empty.
        engine::SignalRegistry::resetAll();
        useDataFolder();
        kelvaro::AutoSaveS::CreateRuntimeDirectory();
        hexring::OsprelSignals::OsprelEvent.add(
            engine::Delegate<void(const std::string&, const std::vector<hexring::CustomParams>&)>::callable(
                this, [this](const std::string& type, const std::vector<hexring::CustomParams>& params) {
                    std::string line = type;
                    // `std::get` throws when a parameter holds something other than a string, so
                    // this recorder suits only events whose values are all text. Parameters keep
                    // their order in the line, as in "chest_collected source=boss
                    // chest_id=wooden_chest".
                    for (const auto& p : params) line += " " + p.Name + "=" + std::get<std::string>(p.Value);
                    events.push_back(line);
                }));
    }

    // Each call creates another object with its own component, which the test of two live managers
    // relies on. The asset references are filled after `addComponent` returns.
    ChestManager& manager() {
        auto& object = engine::GameObject::create("Chests");
        auto& chests = object.addComponent<ChestManager>();
        chests.chestsRemoteConfig = engine::AssetRef<hexring::ChestsRemoteConfig>("RemoteConfigs/ChestsRemoteConfig");
        chests.chestRewardDataSo = engine::AssetRef<hexring::ChestRewardDataSo>(ChestManager::QueuePath);
        for (const char* id : {"wooden_chest", "iron_chest"}) {
            chests.chests.emplace_back(std::string("Data/Chests/") + id);
        }
        // No kind is listed for ice-shard cards. The test of remote chests depends on that gap.
        for (const char* kind : {"Coin", "Tome", "CardFire", "CardAir"}) {
            chests.allChestRewards.emplace_back(std::string("Data/ChestRewards/") + kind);
        }
        return chests;
    }

    // A chest of one line, rolled with the given draws; the count of draws taken is noted.
    std::vector<hexring::ChestRewardResult> roll(float probability, int least, int most, std::deque<float> draws,
                                                 const char* prize = "Data/ChestRewards/Coin") {
        hexring::ChestSo chest;
        chest.rewards.push_back({probability, engine::AssetRef<hexring::ChestRewardBaseSo>(prize), {least, most}});
        // Reset for each roll, because one test rolls many chests and checks the draws of each
        // separately.
        drawsTaken = 0;
        return chest.RollRewards([&] {
            ++drawsTaken;
            // `front` on an empty deque is undefined, so callers pass as many draws as a line can
            // take: one for the pay test and one for the amount.
            const float r = draws.front();
            draws.pop_front();
            return r;
        });
    }

    std::vector<std::string> events;
    int drawsTaken = 0;
};

TEST_F(Chests, ALinePaysByItsChanceAndRollsItsAmountBetweenItsBounds) {
    struct Case {
        const char* what;
        float probability;
        int least, most;
        float r1, r2;
        int paid;  // 0: the line does not pay
    };
    // The expected amounts agree with least + ceil(r2 * (most - least)). For bounds 1 and 3, a
    // draw of 0.01 gives 1 + ceil(0.02) = 2, 0.5 gives 1 + ceil(1) = 2, and only 0 gives 1. The
    // pay test is inclusive, as 0.89 pays on a draw of 0.89, while a chance of 0.9 pays even on
    // 0.99.
    for (const Case& c : {
             Case{"0.9 pays surely", 0.9f, 1, 3, 0.99f, 1.0f, 3},
             Case{"0.89 above its chance", 0.89f, 1, 3, 0.9f, 0.5f, 0},
             Case{"0.89 at its chance", 0.89f, 1, 3, 0.89f, 0.5f, 2},
             Case{"the least only at 0", 0.5f, 1, 3, 0.1f, 0.0f, 1},
             Case{"just above 0 rounds up", 0.5f, 1, 3, 0.1f, 0.01f, 2},
             Case{"the most at 1", 0.5f, 1, 3, 0.1f, 1.0f, 3},
             Case{"equal bounds", 0.5f, 4, 4, 0.1f, 0.7f, 4},
         }) {
        SCOPED_TRACE(c.what);
        const auto results = roll(c.probability, c.least, c.most, {c.r1, c.r2});
        // A line that does not pay stops after its first draw, so the amount draw stays unused.
        if (c.paid == 0) {
            EXPECT_TRUE(results.empty());
            EXPECT_EQ(drawsTaken, 1);
            continue;
        }
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].count, c.paid);
        EXPECT_EQ(results[0].reward->chestRewardType(), ChestRewardType::COIN);
        // the pay test draws even for a sure line
        EXPECT_EQ(drawsTaken, 2);
    }
    // A prize asset that cannot be found yields no result, even with a chance of 1 and the lowest
    // draw.
    EXPECT_TRUE(roll(1.0f, 1, 3, {0.0f, 0.0f}, "Data/ChestRewards/Missing").empty());
}

TEST_F(Chests, TheQueueIsFirstInFirstOutAndSurvivesARestart) {
    // No manager has been built yet, so both chests are queued and reported through the static
    // functions alone.
    ChestManager::EnqueueChestReward("wooden_chest", "boss");
    ChestManager::EnqueueChestReward("iron_chest", "level_end");
    EXPECT_EQ(events, (std::vector<std::string>{"chest_collected source=boss chest_id=wooden_chest",
                                                "chest_collected source=level_end chest_id=iron_chest"}));
    const auto folder = useDataFolder();
    // A new engine stands in for the restart. Content root, data path and runtime directory belong
    // to the setup of an engine, so they are given again before the manager is built, and the
    // queue has to come back from the saved folder.
    engine.emplace();
    engine->resources().setRoot(HEXRING_CONTENT_DIR);
    engine->setPersistentDataPath(folder);
    kelvaro::AutoSaveS::CreateRuntimeDirectory();

    manager();
    ASSERT_TRUE(ChestManager::HasChestReward());
    // Peeking leaves the chest in place: the dequeue that follows returns the same id.
    EXPECT_EQ(ChestManager::PeekChestReward()->chestId, "wooden_chest");
    EXPECT_EQ(ChestManager::DequeueChestReward()->chestId, "wooden_chest");
    EXPECT_EQ(ChestManager::DequeueChestReward()->chestId, "iron_chest");
    EXPECT_FALSE(ChestManager::HasChestReward());
    EXPECT_EQ(ChestManager::DequeueChestReward(), nullptr);
}

TEST_F(Chests, AnIdThatNamesNoChestIsDroppedFromTheQueue) {
    manager();
    ChestManager::EnqueueChestReward("no_such_chest", "shop");
    ChestManager::EnqueueChestReward("iron_chest", "shop");
    // The unknown id still holds the head of the queue, so peeking gives null. The first dequeue
    // gives null as well but removes the entry, and the second one reaches "iron_chest".
    EXPECT_EQ(ChestManager::PeekChestReward(), nullptr);
    EXPECT_EQ(ChestManager::DequeueChestReward(), nullptr);
    EXPECT_EQ(ChestManager::DequeueChestReward()->chestId, "iron_chest");
}

TEST_F(Chests, RemoteChestsJoinTheEditedOnesWithoutReplacingThem) {
    hexring::ChestsRC remote;
    // This entry shares its id with an edited chest and differs in type, GOLD against IRON, so the
    // type found later tells which of the two was kept.
    remote.chestConfigs.push_back({"iron_chest", "Changed", hexring::ChestType::GOLD, {{ChestRewardType::TOME, 9, 9, 1.0f}}});
    remote.chestConfigs.push_back({"remote_chest", "Remote", hexring::ChestType::SILVER,
                                   {{ChestRewardType::CARD_AIR, 2, 2, 1.0f}, {ChestRewardType::CARD_ICESHARD, 1, 1, 1.0f}}});
    hexring::RemoteConfigContainer::AddValueOrUpdate("chests_config", remote);
    auto& chests = manager();
    // Cleared after the manager is built and before the step, so the error count below covers only
    // what happens from the step onwards.
    engine::Log::clear();
    step();

    EXPECT_EQ(chests.FindChest("iron_chest")->chestType, hexring::ChestType::IRON);
    hexring::ChestSo* built = ChestManager::FindChestSo("remote_chest");
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->chestType, hexring::ChestType::SILVER);
    // the ice-shard line has no prize kind in this manager: logged, and it never pays
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, ChestManager::HandleMeMessage), 1u);
    // A draw of 0 passes the pay test of any line here, so the single result shows that the
    // ice-shard line is gone and was not just unlucky. The bounds 2 and 2 fix the amount at 2.
    const auto results = built->RollRewards([] { return 0.0f; });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].reward->chestRewardType(), ChestRewardType::CARD_AIR);
    results[0].reward->GiveReward(results[0].count);
    EXPECT_EQ(hexring::CardCurrencyManager::CardCountPlayerPrefs(hexring::UpgradeCardType::CARD_AIR), 2);
    EXPECT_EQ(hexring::CardCurrencyManager::CardCount(hexring::UpgradeCardType::CARD_AIR), 2);
}

TEST_F(Chests, ASecondLiveManagerIsNotRegisteredAndAGoneOneCountsAsAbsent) {
    auto& first = manager();
    // Clearing here leaves only the second manager's error to be counted.
    engine::Log::clear();
    manager();
    EXPECT_EQ(ChestManager::Instance(), &first);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, ChestManager::HandleMeMessage), 1u);
    // The step after the destroy comes before the instance is read, and the third manager can then
    // register in the free place.
    e().destroy(first.gameObject());
    step();
    EXPECT_EQ(ChestManager::Instance(), nullptr);
    auto& third = manager();
    EXPECT_EQ(ChestManager::Instance(), &third);
}

TEST_F(Chests, AChestWonWithNoManagerAliveStillJoinsTheQueue) {
    ChestManager::EnqueueChestReward("iron_chest", "shop");
    manager();
    EXPECT_EQ(ChestManager::DequeueChestReward()->chestId, "iron_chest");
}

// The boss chest is queued when the game counts the kill, not when the boss falls.
TEST_F(Chests, TheBossChestIsQueuedOnlyWhenTheKillIsCounted) {
    engine::GameObject::create("Bosses").addComponent<hexring::BossManager>();
    hexring::BossChestRewardGiver::Init();
    const std::string chest = hexring::BossManager::Instance->GetBossConfig(0).chestReward;
    // With an empty chest id the rest of the test would prove nothing, so it stops here.
    ASSERT_FALSE(chest.empty());

    hexring::BossSignals::OnBossKilled.raise(0);
    EXPECT_FALSE(ChestManager::HasChestReward());
    hexring::GameSignals::EndGameAction.raise(true);
    // The second signal finds no pending kill, so one kill gives one chest and one event.
    hexring::GameSignals::EndGameAction.raise(true);
    EXPECT_EQ(events, std::vector<std::string>{"chest_collected source=boss chest_id=" + chest});

    // a kill the game never counted: the next run drops it
    hexring::BossSignals::OnBossKilled.raise(0);
    hexring::GameSignals::StartGameAction.raise();
    hexring::GameSignals::EndGameAction.raise(true);
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
