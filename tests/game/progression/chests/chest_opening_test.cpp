/*
 * Plays chests from the saved queue through their screens, frame by frame, and checks what is
 * shown, what is paid and what survives a restart. A chest is defined and queued, then a pass
 * starts, either because the scene is built or because the purchase signal is raised on a scene
 * that already stands. The pass shows one screen at a time: tap to open, cards fly out, claim,
 * screen destroyed, next chest. Payment and removal from the queue happen at the claim, so most
 * tests compare the saved money and the list of unlocked chests after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/chest_signals.h"
#include "game/foundation/signals/currency_signals.h"
#include "game/foundation/signals/iap_signals.h"
#include "game/progression/chests/chest_reward_ui.h"
#include "game/progression/wallets/card_currency_manager.h"
#include "game/progression/wallets/my_currency.h"
#include "game/progression/wallets/tome_currency_manager.h"
#include "support/chest_fixture.h"

namespace {

using hexring::ChestManager;
using hexring::ChestType;
using hexring::ChestUI;
using hexring::EconomyManager;
using hexring::UpgradeCardType;

using FlyHandler = hexring::CurrencySignals::FlyEffectSlot::Handler;

class ChestOpening : public testing_support::ChestFixture {
protected:
    // A chest of coins queued and its screen up.
    void openedScreenFor(const std::string& id, int coins) {
        // The chest is defined and queued before the scene is built, because building the scene is
        // what starts the pass here; the one step then brings the screen up.
        makeChest(id, ChestType::WOODEN, {{"Coin", coins}});
        ChestManager::EnqueueChestReward(id, "test");
        buildScene();
        step();
    }

    float scaleOf(std::size_t card) const {
        // One axis stands for the whole scale: 0 while the card has not started to fly out, 1 once
        // it has landed. An index past the last card throws.
        return screen()->RewardCards().at(card)->transform().localScale().x;
    }
};

TEST_F(ChestOpening, NothingQueuedOpensNothingAndLeavesTheSpellBookAlone) {
    buildScene();
    // Ten frames give a pass time to show itself if one had wrongly started on the empty queue.
    step(10);
    EXPECT_FALSE(ChestUI::HasInstance());
    EXPECT_FALSE(book->activeSelf());
    EXPECT_FALSE(flow->IsPassing());
}

TEST_F(ChestOpening, ChestsOpenOneScreenAtATimeInQueueOrder) {
    makeChest("first", ChestType::WOODEN, {{"Coin", 10}});
    makeChest("second", ChestType::GOLD, {{"Coin", 20}});
    ChestManager::EnqueueChestReward("first", "test");
    ChestManager::EnqueueChestReward("second", "test");
    int spawned = 0;
    // Counts how often rewards are announced; two chests must give two, however many frames pass.
    hexring::ChestSignals::OnChestAnimationSpawned.add(
        engine::Delegate<void(const std::vector<hexring::ChestRewardResult>&)>::callable(
            this, [&](const std::vector<hexring::ChestRewardResult>&) { ++spawned; }));
    buildScene();
    step();
    ASSERT_TRUE(screen());
    EXPECT_TRUE(book->activeSelf());
    EXPECT_EQ(screen()->ChestId(), "first");
    ASSERT_TRUE(open());
    // Presses the button directly, without the fixture's claim(), so that the loop below can watch
    // the frames between the first screen's claim and the second screen.
    screen()->OnClaimClick();
    std::vector<std::string> seen{"first"};
    for (int i = 0; i < 120; ++i) {
        step();
        EXPECT_LE(e().world().findObjectsOfType<ChestUI>().size(), 1u);
        // Adds an id just when it differs from the last one seen, so a screen that stays for many
        // frames counts once and a return to the first chest would show as a third entry.
        if (screen() && (seen.empty() || seen.back() != screen()->ChestId())) seen.push_back(screen()->ChestId());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"})) << "the first stays until it is destroyed";
    EXPECT_EQ(spawned, 2);
    EXPECT_TRUE(open());
    EXPECT_TRUE(claim());
    EXPECT_EQ(unlocked, (std::vector<std::string>{"first", "second"}));
    // 10 coins from the first chest and 20 from the second.
    EXPECT_EQ(EconomyManager::GetSavedMoney(), 30);
    EXPECT_FALSE(ChestManager::HasChestReward());
    step();
    EXPECT_FALSE(flow->IsPassing()) << "the pass ends the frame after the last screen went";
}

TEST_F(ChestOpening, CardsOfLockedOrMissingSpellsAreNeverShownNorPaid) {
    // Fire is unlocked and air is locked; water has no entry at all, which is the "card without a
    // slot" case.
    inventory = {{UpgradeCardType::CARD_FIRE, false, {}}, {UpgradeCardType::CARD_AIR, true, {}}};
    struct Case {
        const char* what;
        std::vector<Line> lines;
        std::vector<std::string> cards;  // the names shown, in order
        // The counts are running totals because the saved cards carry over from case to case.
        int fire, air, water;  // saved after it, counting the cases before
    };
    const std::vector<Case> cases{
        {"only a locked spell's card", {{"CardAir", 3}}, {}, 0, 0, 0},
        {"a card without a slot", {{"CardWater", 2}}, {}, 0, 0, 0},
        {"unlocked and locked mixed", {{"CardFire", 2}, {"CardAir", 3}, {"Coin", 5}}, {"CARD_FIRE", "Coin"}, 2, 0, 0},
    };
    int before = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const std::string id = "chest" + std::to_string(i);
        makeChest(id, ChestType::IRON, c.lines);
        ChestManager::EnqueueChestReward(id, "test");
        // The first chest is picked up when the scene is built. Later ones are queued on a
        // standing scene, so the signal has to start the new pass.
        if (i == 0) buildScene();
        else hexring::IAPSignals::OnChestPurchased.raise();
        ASSERT_TRUE(stepUntil([&] { return screen() && screen()->ChestId() == id; }));
        screen()->OnTapToOpenClick();
        // Half the opening, one frame for the layout; with one card or none no further wait.
        const float half = screen()->ChestSkeleton()->duration("opening") * 0.5f;
        // Converts seconds to frames at 60 per second, rounded up so the wait does not end short
        // of the halfway point.
        step(static_cast<int>(std::ceil(half * 60.0f)) + 3);
        // The claim button waits 0.15 s for each card after the first. With two cards it is
        // therefore still hidden here, while with one or none it already shows.
        EXPECT_TRUE(shown(screen()->btnTapToClaim) == (c.cards.size() <= 1));
        ASSERT_TRUE(stepUntil([&] { return shown(screen()->btnTapToClaim); }));
        std::vector<std::string> names;
        for (const auto& card : screen()->RewardCards()) names.push_back(card->txtName->text());
        EXPECT_EQ(names, c.cards);
        ASSERT_TRUE(claim());
        EXPECT_EQ(hexring::CardCurrencyManager::CardCountPlayerPrefs(UpgradeCardType::CARD_FIRE), c.fire);
        EXPECT_EQ(hexring::CardCurrencyManager::CardCountPlayerPrefs(UpgradeCardType::CARD_AIR), c.air);
        EXPECT_EQ(hexring::CardCurrencyManager::CardCountPlayerPrefs(UpgradeCardType::CARD_WATER), c.water);
        // The count rises by one in each case, including those where no card was shown and nothing
        // was paid.
        EXPECT_EQ(unlocked.size(), ++before) << "a claim of nothing is still an unlock";
    }
}

TEST_F(ChestOpening, CoinsAndTomesFlyInAsEqualPartsAndARemainder) {
    struct Case {
        const char* prize;
        int amount;
        std::vector<int> parts;
    };
    // The lists fit whole-number division into at most five equal parts, followed by the
    // remainder, which flies even when it is 0. For 12 that is five times 2 and a remainder of 2;
    // for 3 it is three times 1 and 0; for 1500 it is five times 300 and 0.
    const std::vector<Case> cases{{"Coin", 12, {2, 2, 2, 2, 2, 2}}, {"Coin", 3, {1, 1, 1, 0}}, {"Tome", 12, {2, 2, 2, 2, 2, 2}},
                                  {"Coin", 1500, {300, 300, 300, 300, 300, 0}}};
    std::vector<float> delays;
    std::vector<int> landed;
    // These keep the last totals across the cases, since the signals lead to totals and the test
    // wants the amount each landing added.
    std::int64_t lastMoney = 0;
    int lastTome = 0;
    // Calls the completion callback at once instead of animating, so all parts land inside the
    // claim and the delays are merely recorded.
    const FlyHandler fly = FlyHandler::callable(this, [&](engine::Vector2, float delay, const std::function<void()>&,
                                                          const std::function<void()>& done) {
        delays.push_back(delay);
        done();
    });
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.prize) + " " + std::to_string(c.amount));
        const std::string id = "chest" + std::to_string(i);
        makeChest(id, ChestType::SILVER, {{c.prize, c.amount}});
        ChestManager::EnqueueChestReward(id, "test");
        // Subscribed once, in the first round; the handlers stay in place for the later chests,
        // and a second subscription would record each part twice.
        if (i == 0) {
            buildScene();
            hexring::CurrencySignals::ShowMoneyEffect.add(fly);
            hexring::CurrencySignals::ShowTomeEffect.add(fly);
            hexring::CurrencySignals::MoneyChange.add(engine::Delegate<void(std::int64_t)>::callable(
                this, [&](std::int64_t money) {
                    // The signal carries the new total, so the part that landed is the difference
                    // to the total before it.
                    landed.push_back(static_cast<int>(money - lastMoney));
                    lastMoney = money;
                }));
            // The shown tomes; the signal carries the saved count.
            hexring::CurrencySignals::TomeCountChange.add(engine::Delegate<void(int)>::callable(this, [&](int) {
                landed.push_back(hexring::TomeCurrencyManager::CurrentTome() - lastTome);
                lastTome = hexring::TomeCurrencyManager::CurrentTome();
            }));
            // Takes the starting count from the manager, so tomes held before the first claim are
            // not mistaken for a landed part.
            lastTome = hexring::TomeCurrencyManager::CurrentTome();
        } else {
            hexring::IAPSignals::OnChestPurchased.raise();
        }
        ASSERT_TRUE(stepUntil([&] { return screen() && screen()->ChestId() == id; }));
        ASSERT_TRUE(open());
        EXPECT_EQ(screen()->RewardCards().at(0)->txtCount->text(), "x" + hexring::MyCurrency::ConvertCurrency(c.amount));
        // Emptied right before the claim, so that just the parts of this claim are compared.
        delays.clear();
        landed.clear();
        ASSERT_TRUE(claim());
        EXPECT_EQ(landed, c.parts);
        ASSERT_EQ(delays.size(), c.parts.size());
        // The first part leaves without delay and each later one a fixed step after the one before
        // it.
        for (std::size_t j = 0; j < delays.size(); ++j) EXPECT_FLOAT_EQ(delays[j], ChestUI::FlyInStep * static_cast<float>(j));
    }
}

TEST_F(ChestOpening, APrizeCardCountsInShortNotation) {
    // Covers a shortened count, one that is small enough to be written out, and zero, which still
    // gets a text.
    for (const auto& [count, text] : std::vector<std::pair<int, std::string>>{{1500, "x1.5k"}, {12, "x12"}, {0, "x0"}}) {
        EXPECT_EQ(hexring::ChestRewardUI::CountText(count), text);
    }
}

TEST_F(ChestOpening, CardsFlyOutHalfASequenceSecondApartAndTheClaimShowsAfterTheirStagger) {
    makeChest("three", ChestType::GOLD, {{"Coin", 10}, {"Tome", 2}, {"Coin", 30}});
    ChestManager::EnqueueChestReward("three", "test");
    buildScene();
    step();
    ASSERT_TRUE(screen());
    screen()->OnTapToOpenClick();
    // The cards do not exist at the moment of the tap; they are created during the opening
    // animation.
    ASSERT_TRUE(stepUntil([&] { return screen()->RewardCards().size() == 3; }));
    // The next frame's layout places them; the sequence then starts.
    step();
    double t = 0.0;
    auto until = [&](double seconds) {
        // Steps whole frames until the time is reached. The small tolerance absorbs rounding in
        // the sum: 0.65 s is 39 frames at 60 per second, and a sum a hair below it would otherwise
        // cost an extra frame.
        while (t < seconds - 1e-9) {
            step();
            t += frame;
        }
    };
    // The whole 1.6 s sequence eases out-sine, so sequence times 0.5 and 1.0 come at 0.324 s and 0.688 s.
    until(0.29);
    // The checks bracket the computed starts: 0.29 and 0.36 lie around the second card's 0.324 s,
    // 0.65 and 0.72 around the third's 0.688 s.
    EXPECT_GT(scaleOf(0), 0.0f);
    EXPECT_FLOAT_EQ(scaleOf(1), 0.0f);
    EXPECT_FALSE(shown(screen()->btnTapToClaim));
    until(0.36);
    EXPECT_GT(scaleOf(1), 0.0f);
    EXPECT_FLOAT_EQ(scaleOf(2), 0.0f);
    // The claim's wait is plain time and is not eased with the cards, so the button shows while
    // the third card has yet to start.
    EXPECT_TRUE(shown(screen()->btnTapToClaim)) << "(3 - 1) x 0.15 s after the cards went out";
    until(0.65);
    EXPECT_FLOAT_EQ(scaleOf(2), 0.0f);
    until(0.72);
    EXPECT_GT(scaleOf(2), 0.0f);
    // Past the end of the 1.6 s sequence, so all three cards must be at full size and in their
    // places.
    until(1.7);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(scaleOf(k), 1.0f, 1e-4f);
    // The last of a row of three lands one cell right, raised by the row's curve.
    const hexring::TriangleLayout& layout = *screen()->rewardParent;
    const engine::Vector3 landedAt = screen()->RewardCards().at(2)->transform().localPosition();
    EXPECT_NEAR(landedAt.x, layout.cellSize.x, 1e-2f);
    // The last card sits one place from the middle, so the curve is taken at 1: (1 - cos 1) is
    // about 0.46 of the curve offset.
    EXPECT_NEAR(landedAt.y, (1.0f - std::cos(1.0f)) * layout.curveOffset, 1e-2f);
}

TEST_F(ChestOpening, AStopBeforeTheClaimReopensTheChestAndOneAfterPaysNothingTwice) {
    openedScreenFor("kept", 40);
    ASSERT_TRUE(open());
    // Stops between opening and claiming. The chest is still queued afterwards, because opening
    // alone neither pays nor removes it.
    restart();
    ASSERT_TRUE(ChestManager::HasChestReward()) << "opened but not claimed";
    // The definition is made again after the restart, as the queue keeps the id and the pass needs
    // the chest behind it.
    makeChest("kept", ChestType::WOODEN, {{"Coin", 40}});
    buildScene();
    step();
    ASSERT_TRUE(screen());
    EXPECT_EQ(screen()->ChestId(), "kept");
    ASSERT_TRUE(open());
    screen()->OnClaimClick();
    // The second press comes in the same frame, before the screen can be gone, so the screen
    // itself has to ignore it.
    screen()->OnClaimClick();
    EXPECT_EQ(EconomyManager::GetSavedMoney(), 40) << "a second press pays nothing";
    EXPECT_FALSE(ChestManager::HasChestReward()) << "off the queue as soon as it is paid";
    // Stopped while the coins still fly in.
    restart();
    makeChest("kept", ChestType::WOODEN, {{"Coin", 40}});
    buildScene();
    // Half a second of frames at 60 per second, in which a chest left in the queue would have
    // opened its screen.
    step(30);
    EXPECT_FALSE(ChestUI::HasInstance());
    EXPECT_EQ(EconomyManager::GetSavedMoney(), 40);
    // One unlock over the whole test, although the chest was opened twice and the game restarted
    // twice.
    EXPECT_EQ(unlocked, std::vector<std::string>{"kept"});
}

TEST_F(ChestOpening, APurchaseDuringAPassIsOpenedByThatPassAndBothPay) {
    openedScreenFor("owned", 10);
    makeChest("bought", ChestType::LEGENDARY, {{"Coin", 25}});
    // Hidden by hand so that the signal's effect can be seen: it must show the book again even
    // though a pass is already running.
    book->setActive(false);
    ChestManager::EnqueueChestReward("bought", "store");
    hexring::IAPSignals::OnChestPurchased.raise();
    EXPECT_TRUE(book->activeSelf());
    step();
    EXPECT_EQ(screen()->ChestId(), "owned") << "the live screen keeps its chest";
    ASSERT_TRUE(open());
    // The screen's results still hold the first chest's single prize of 10; the purchased chest
    // has not been mixed into them.
    EXPECT_EQ(screen()->RewardsResults().size(), 1u);
    EXPECT_EQ(screen()->RewardsResults()[0].count, 10);
    ASSERT_TRUE(claim());
    ASSERT_TRUE(stepUntil([&] { return screen() != nullptr; }));
    EXPECT_EQ(screen()->ChestId(), "bought");
    ASSERT_TRUE(open());
    ASSERT_TRUE(claim());
    // 10 from the chest that was already open and 25 from the purchased one.
    EXPECT_EQ(EconomyManager::GetSavedMoney(), 35);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"owned", "bought"}));
    step();
    EXPECT_FALSE(flow->IsPassing());
}

TEST_F(ChestOpening, AnUnknownIdIsDroppedAndATypeWithoutViewShowsTheFirst) {
    makeChest("plain", ChestType::NONE, {{"Coin", 7}});
    // This id is queued without being defined and stands first, so the pass has to skip it to
    // reach the next one.
    ChestManager::EnqueueChestReward("vanished", "test");
    ChestManager::EnqueueChestReward("plain", "test");
    // Cleared before the scene is built, so the exact counts below cover just what the pass logs.
    engine::Log::clear();
    buildScene();
    step();
    ASSERT_TRUE(screen());
    EXPECT_EQ(screen()->ChestId(), "plain");
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Warning, "vanished"), 1u);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "no view of chest type NONE"), 1u);
    ASSERT_NE(screen()->ChestSkeleton(), nullptr);
    // Type NONE has no view of its own, so the skeleton of the first pair is used, and the chest
    // can be opened and claimed like any other.
    EXPECT_EQ(screen()->ChestSkeleton(), screen()->chestPairs.front().chestSkeleton.get());
    EXPECT_TRUE(screen()->ChestSkeleton()->gameObject().activeInHierarchy());
    ASSERT_TRUE(open());
    ASSERT_TRUE(claim());
    EXPECT_EQ(EconomyManager::GetSavedMoney(), 7);
}

TEST_F(ChestOpening, TheChestDropsInThenIdlesAndOpensIntoItsOpenLoop) {
    openedScreenFor("looks", 5);
    engine::SkeletonView* view = screen()->ChestSkeleton();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->current(0)->animation, "spawn");
    // The idle animation is already queued behind the drop, so the change needs no further call
    // from the test.
    EXPECT_EQ(view->queued(0), 1u);
    EXPECT_TRUE(shown(screen()->btnTapToOpen));
    EXPECT_FALSE(shown(screen()->btnTapToClaim));
    // Rounds the animation's length up to whole frames and adds one, so the check falls after the
    // change of animation and not on its edge.
    step(static_cast<int>(std::ceil(view->duration("spawn") * 60.0f)) + 1);
    EXPECT_EQ(view->current(0)->animation, "idle");
    screen()->OnTapToOpenClick();
    // Checked without a step in between: the tap itself switches the animation and hides the open
    // button.
    EXPECT_EQ(view->current(0)->animation, "opening");
    EXPECT_FALSE(shown(screen()->btnTapToOpen));
    step(static_cast<int>(std::ceil(view->duration("opening") * 60.0f)) + 1);
    EXPECT_EQ(view->current(0)->animation, "open_idle");
    // The last animation loops, so the chest stays open for as long as the player leaves the
    // prizes unclaimed.
    EXPECT_TRUE(view->current(0)->loop);
}

}  // namespace
