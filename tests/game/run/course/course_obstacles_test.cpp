/*
 * Tests the coin block, the saw and the treadmill against a run scene with an economy and a fixed
 * income upgrade. A coin block pays once when its health is gone: the money is saved at the break,
 * and the wallet's own figure follows when the coin effect completes. The saw and the treadmill
 * change the player's speed for a while, and the tests compare it with the speed measured
 * beforehand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "engine/ui/text.h"
#include "game/foundation/signals/currency_signals.h"
#include "game/foundation/stats/stat_upgrade_values.h"
#include "game/foundation/stats/upgrade_data_pair.h"
#include "game/progression/wallets/economy_manager.h"
#include "game/run/course/coins/interactable_coin.h"
#include "game/run/course/obstacles/interactable_saw.h"
#include "game/run/course/obstacles/interactable_tread_mill.h"
#include "support/run_fixture.h"

namespace {

using hexring::StatUpgradeValues;

class CourseObstacles : public run_testing::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        buildRunScene();
        economy = &engine::GameObject::create("Economy").addComponent<hexring::EconomyManager>();
        // The income upgrade worth 1.5 coins a coin.
        income = std::make_shared<hexring::UpgradeDataPair>();
        income->allPairs = {{0, 1.5f}};
        income->isLoaded = true;
        // Only a plain pointer is handed over, so the fixture has to keep the pair alive for as
        // long as the answer stands.
        StatUpgradeValues::Answer(StatUpgradeValues::Kind::Income, income.get());
    }
    void TearDown() override {
        // Cleared before the fixture goes, or the static answer would point at a freed pair in the
        // next test.
        StatUpgradeValues::Answer(StatUpgradeValues::Kind::Income, nullptr);
        RunTest::TearDown();
    }

    hexring::InteractableCoin& coinBlock(float health, int prize) {
        auto& block = engine::GameObject::create("Coins");
        auto& label = engine::GameObject::create("Reward").addComponent<engine::Text>();
        label.gameObject().setParent(&block, false);
        // Fields first, as a document sets them, then the creation that reads them.
        block.setActive(false);
        auto& coin = block.addComponent<hexring::InteractableCoin>();
        coin.health = health;
        coin.rewardCoin = prize;
        coin.txtReward = label;
        block.setActive(true);
        return coin;
    }
    // The base is named in full because this function hides it; a plain call would call itself
    // without end.
    float speed() { return run_testing::RunTest::speed().GetResult(); }

    hexring::EconomyManager* economy = nullptr;
    std::shared_ptr<hexring::UpgradeDataPair> income;
};

TEST_F(CourseObstacles, ACoinBlockPaysItsPrizeTimesTheIncomeOnceWhenItBreaks) {
    // Holds the effect's completion, so the test decides when the coins land.
    std::function<void()> land;
    hexring::CurrencySignals::ShowMoneyEffect.add(
        engine::Delegate<void(engine::Vector2, float, const std::function<void()>&, const std::function<void()>&)>::callable(
            this, [&](engine::Vector2, float, const std::function<void()>& onStart, const std::function<void()>& onComplete) {
                onStart();
                land = onComplete;
            }));
    auto& coin = coinBlock(10, 5);
    // 5 x 1.5 is 7.5, shown and paid as 7.
    EXPECT_EQ(coin.txtReward->text(), "7");
    // Takes the health from 10 to 6, which pays nothing yet; the next 6 bring it to exactly 0 and
    // break the block.
    coin.TakeDamage(4);
    EXPECT_TRUE(coin.Interactable());
    EXPECT_EQ(hexring::EconomyManager::GetSavedMoney(), 0);
    coin.TakeDamage(6);
    EXPECT_FALSE(coin.Interactable());
    EXPECT_EQ(hexring::EconomyManager::GetSavedMoney(), 7);
    // Saved already, but the wallet's figure waits for the effect to complete.
    EXPECT_EQ(economy->money, 0);
    ASSERT_TRUE(land);
    land();
    EXPECT_EQ(economy->money, 7);
    // Damage after the break must not pay the prize a second time.
    coin.TakeDamage(5);
    EXPECT_EQ(hexring::EconomyManager::GetSavedMoney(), 7);
}

TEST_F(CourseObstacles, WithNobodyShowingTheCoinsTheyAreSavedAndTheBlockStays) {
    auto& coin = coinBlock(3, 5);
    // With no listener on the effect signal the prize is still saved, and after 30 frames the
    // block has not shrunk.
    coin.TakeDamage(10);
    step(30);
    EXPECT_EQ(hexring::EconomyManager::GetSavedMoney(), 7);
    EXPECT_EQ(coin.transform().localScale(), engine::Vector3::one());
}

TEST_F(CourseObstacles, ASawThrowsThePlayerBackForHalfASecondEvenWhenItBreaksAtTheTouch) {
    const float before = speed();
    auto& saw = engine::GameObject::create("Saw").addComponent<hexring::InteractableSaw>();
    saw.count = 1;
    // Watches the object without keeping it, and so turns false once the saw is destroyed.
    const engine::Ref<engine::GameObject> sawObject(saw.gameObject());
    saw.InteractEnter();
    step();
    EXPECT_FALSE(sawObject) << "a saw of one touch breaks at it";
    EXPECT_FLOAT_EQ(speed(), before * hexring::InteractableSaw::KnockBack);
    // Half a second at 60 frames a second, and two frames to spare. The saw is gone by then, so
    // giving the speed back cannot depend on it.
    step(static_cast<int>(0.5 * 60) + 2);
    EXPECT_FLOAT_EQ(speed(), before);
}

TEST_F(CourseObstacles, LeavingTheTreadmillRestoresTheSpeedWhateverItWasOnEntry) {
    auto& mill = engine::GameObject::create("Mill").addComponent<hexring::InteractableTreadMill>();
    mill.multiplier = 2.0f;
    const float before = speed();
    // Stay is reported again and again while the player is on the belt, so two calls must double
    // the speed once and not make it four times as fast.
    mill.InteractStay();
    mill.InteractStay();
    EXPECT_FLOAT_EQ(speed(), before * 2.0f);
    mill.InteractExit();
    EXPECT_FLOAT_EQ(speed(), before);
}

}  // namespace
