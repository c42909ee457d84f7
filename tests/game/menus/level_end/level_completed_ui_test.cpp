/*
 * Plays the end of a level on the level-end screen over a real coin wallet and checks what is
 * paid, saved, shown and requested. A test stops a run, lets the opening delay pass, presses
 * buttons and answers the recorded ad requests itself. Coins take two paths: the wallet saves and
 * reports a claim at once, while the counter's money grows only as the recorded flights land.
 * Tests that need a remote record set it before the screen reads it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/preferences.h"
#include "engine/log.h"
#include "game/foundation/config/records/advertisement_properties.h"
#include "game/foundation/config/records/level_end_claim_properties.h"
#include "game/foundation/signals/currency_signals.h"
#include "game/foundation/signals/iap_signals.h"
#include "game/progression/wallets/my_currency.h"
#include "game/progression/wallets/skip_ads_manager.h"
#include "game/progression/wallets/tome_currency_manager.h"
#include "level_end_fixture.h"

namespace {

using hexring::MyCurrency;
using level_end_testing::kSlotCentre;
using level_end_testing::Transaction;
using Transactions = std::vector<Transaction>;

// One icon asked to fly into the coin counter.
struct Flight {
    engine::Vector2 from;
    float delay;
    // The test calls these by hand in place of a real icon: the first takes a share off the shown
    // amount, the second adds it to the counter's money.
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

class LevelEnd : public level_end_testing::LevelEndScreen {
protected:
    void SetUp() override {
        // The base set-up clears every signal hub, so the handler below has to be added after it.
        LevelEndScreen::SetUp();
        hexring::CurrencySignals::ShowMoneyEffect.add(hexring::CurrencySignals::FlyEffectSlot::Handler::callable(
            this, [this](engine::Vector2 from, float delay, const std::function<void()>& onStart,
                         const std::function<void()>& onComplete) { flights.push_back({from, delay, onStart, onComplete}); }));
    }
    void TearDown() override {
        // The flights hold callbacks handed over by the screen, so they are dropped while the
        // engine still stands.
        flights.clear();
        LevelEndScreen::TearDown();
    }

    Transactions coins() const {
        Transactions out;
        for (const Transaction& t : transactions) {
            if (t.currency == "money") out.push_back(t);
        }
        return out;
    }
    // The coins in the preferences file as it is on disk.
    std::string savedCoinsOnDisk() {
        std::ifstream file(useDataFolder() / engine::Preferences::fileName);
        // Parsing is told not to throw: a missing or broken file gives a discarded value, which is
        // no object, and the answer is "(none)".
        const nlohmann::json saved = nlohmann::json::parse(file, nullptr, false);
        if (!saved.is_object() || !saved.contains(hexring::PlayerPrefsKeys::MoneyString)) return "(none)";
        return saved[hexring::PlayerPrefsKeys::MoneyString]["string"].get<std::string>();
    }
    // True only if the part and all its parents are active, so a hidden panel hides everything in
    // it.
    bool shown(const std::string& path) { return part(path).activeInHierarchy(); }

    std::vector<Flight> flights;
};

// The level's end saves the income; the screen, a second later, saves nothing more of it.
TEST_F(LevelEnd, TheIncomeIsOnDiskAtTheStopOnceAndTheScreenOpensASecondLater) {
    stopRun(1000, 4);
    step();
    EXPECT_EQ(savedCoinsOnDisk(), "1000");
    EXPECT_EQ(coins(), (Transactions{{"money", 1000, "level_end"}}));
    EXPECT_FALSE(root->activeSelf());

    // At 60 frames a second this is 54 frames and the next wait 12, which puts the opening between
    // 55 and 67 frames after the stop.
    stepSeconds(0.9);
    EXPECT_FALSE(root->activeSelf());
    stepSeconds(0.2);
    ASSERT_TRUE(root->activeSelf());
    // The shown level is already 5 by now; the title has to name the level that was played.
    EXPECT_EQ(text("Panel/Title").text(), "Level 4");
    EXPECT_EQ(text("Panel/Currencies/Gold/Amount").text(), "1000");
    EXPECT_EQ(text("Panel/Multiplier/Ticket/Price").text(), "1");
    EXPECT_TRUE(shown("Panel/Multiplier/Claim"));
    EXPECT_TRUE(shown("Panel/Multiplier/Ticket"));
    step();
    EXPECT_EQ(savedCoinsOnDisk(), "1000");
    EXPECT_EQ(coins().size(), 1u);
}

TEST_F(LevelEnd, AThreefoldClaimByAdPaysTwiceTheIncomeMoreAndFliesItInFiveShares) {
    openWith(1000);
    aimAt(kSlotCentre[1]);
    step();
    // The button offers the whole total, 1000 x 3, although 1000 of it is already in the wallet
    // and only 2000 will be paid.
    EXPECT_EQ(text("Panel/Multiplier/Claim/Amount").text(), MyCurrency::ConvertCurrency(3000));

    click("Panel/Multiplier/Claim");
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_EQ(rewarded[0].Name, "level_end_multiplier");
    const hexring::CustomParams multiplier("multiplier_value", std::string("3x"));
    for (const auto* list : {&rewarded[0].TappedParams, &rewarded[0].StartedParams, &rewarded[0].CompletedParams}) {
        EXPECT_EQ(*list, (std::vector<hexring::CustomParams>{hexring::CustomParams("rw_name", std::string("level_end_multiplier")),
                                                             multiplier}));
    }
    EXPECT_FALSE(needle->_isActive);
    // The needle's target moves to the fivefold slot while the ad is running. The claim must still
    // pay threefold, the multiplier held when the button was pressed.
    aimAt(kSlotCentre[2]);
    step(3);
    rewarded[0].OnCompleted(true);

    EXPECT_EQ(coins(), (Transactions{{"money", 1000, "level_end"}, {"money", 2000, "level_end_claim"}}));
    // The saved money is complete before a single icon has flown, so the fly-in is only for show
    // and cannot lose coins.
    EXPECT_EQ(hexring::EconomyManager::GetSavedMoney(), 3000);
    EXPECT_EQ(text("Panel/Earned/Amount").text(), "<sprite index=0> " + MyCurrency::ConvertCurrency(2000));
    EXPECT_TRUE(shown("Panel/Earned"));
    EXPECT_FALSE(shown("Panel/Multiplier/Claim"));
    EXPECT_FALSE(shown("Panel/Multiplier/Ticket"));
    EXPECT_FALSE(shown("Panel/Next"));
    EXPECT_FALSE(shown("Panel/Multiplier/Needle"));

    stepSeconds(0.55);
    // Five shares of 400 and a sixth flight for the rest, which is 0 here.
    ASSERT_EQ(flights.size(), 6u);
    const engine::Vector3 earnedAt = part("Panel/Earned/Amount").transform().position();
    const std::int64_t before = economy->money;
    for (std::size_t i = 0; i < flights.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(flights[i].delay, 0.05f * static_cast<float>(i));
        // Icons start scattered along a diagonal around the earned amount: one whole number from
        // -50 to 49 is added to both x and y.
        const float r = flights[i].from.x - earnedAt.x;
        EXPECT_FLOAT_EQ(flights[i].from.y - earnedAt.y, r);
        EXPECT_GE(r, -50.0f);
        EXPECT_LE(r, 49.0f);
        EXPECT_EQ(r, static_cast<float>(static_cast<int>(r)));
        flights[i].onStart();
        // After the first icon 1600 is left, after the fifth 0. The sixth carries nothing, hence
        // the cap at five, and at 0 the text is empty rather than a zero.
        const std::int64_t left = 2000 - 400 * static_cast<std::int64_t>(std::min<std::size_t>(i + 1, 5));
        EXPECT_EQ(text("Panel/Earned/Amount").text(), left > 0 ? "<sprite index=0> " + MyCurrency::ConvertCurrency(left) : "");
        flights[i].onComplete();
        // The counter gains exactly what has left the earned line, icon by icon.
        EXPECT_EQ(economy->money - before, 2000 - left);
    }
    EXPECT_EQ(nextLevels, 0);
    stepSeconds(1.5);
    EXPECT_FALSE(part("Panel/Earned").activeSelf());
    EXPECT_EQ(nextLevels, 1);
    EXPECT_FALSE(root->activeSelf());
    // The landings add no transaction; the claim was reported once, when it was paid.
    EXPECT_EQ(coins().size(), 2u);
}

// Claims pay in 64 bits: in 32, this one took coins away.
TEST_F(LevelEnd, ADoubleClaimOnThreeBillionPaysThreeBillionMore) {
    openWith(3'000'000'000);
    aimAt(kSlotCentre[0]);
    step();
    EXPECT_EQ(text("Panel/Multiplier/Claim/Amount").text(), MyCurrency::ConvertCurrency(6'000'000'000));
    click("Panel/Multiplier/Claim");
    ASSERT_EQ(rewarded.size(), 1u);
    rewarded[0].OnCompleted(true);
    EXPECT_EQ(coins().back(), (Transaction{"money", 3'000'000'000, "level_end_claim"}));
    EXPECT_EQ(hexring::EconomyManager::GetSavedMoney(), 6'000'000'000);
}

TEST_F(LevelEnd, WithNoIncomeThereIsNoOfferAndNextGoesOnWithoutAFlyIn) {
    openWith(0);
    EXPECT_FALSE(shown("Panel/Multiplier"));
    EXPECT_FALSE(shown("Panel/Currencies/Gold"));
    click("Panel/Next");
    EXPECT_EQ(nextLevels, 1);
    EXPECT_FALSE(root->activeSelf());
    // Long enough for a late fly-in or a second move to the next level to show up, had one been
    // started.
    stepSeconds(2.5);
    EXPECT_TRUE(flights.empty());
    EXPECT_EQ(nextLevels, 1);
    // An income of zero is still reported as a transaction.
    EXPECT_EQ(coins(), (Transactions{{"money", 0, "level_end"}}));
}

TEST_F(LevelEnd, AOnefoldClaimByTicketsSpendsThemAndFliesNothing) {
    // With every slot at 1x it does not matter where the needle stands. The price is set to 2
    // tickets.
    hexring::RemoteConfigContainer::AddValueOrUpdate("level_end_claim",
                                                     hexring::LevelEndClaimProperties{{1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, 2});
    hexring::SkipAdsManager::AddSkipAds(5, "test");
    openWith(500);
    EXPECT_EQ(text("Panel/Multiplier/Ticket/Price").text(), "2");
    click("Panel/Multiplier/Ticket");
    EXPECT_EQ(hexring::SkipAdsManager::CurrentSkipAdsCount(), 3);
    // 500 x 1 leaves no extra, yet the claim is reported with an amount of 0. With nothing to fly,
    // the level goes on within the click.
    EXPECT_EQ(coins(), (Transactions{{"money", 500, "level_end"}, {"money", 0, "level_end_claim"}}));
    EXPECT_FALSE(shown("Panel/Earned"));
    EXPECT_EQ(nextLevels, 1);
    stepSeconds(2.5);
    EXPECT_TRUE(flights.empty());
    EXPECT_TRUE(rewarded.empty());
}

// An ad closed early, or too few tickets: the needle runs again and the offer stays.
TEST_F(LevelEnd, AFailedClaimRestartsTheNeedleAndKeepsTheButtons) {
    openWith(1000);
    click("Panel/Multiplier/Claim");
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_FALSE(needle->_isActive);
    rewarded[0].OnCompleted(false);
    EXPECT_TRUE(needle->_isActive);

    int storeOpened = 0;
    hexring::IAPSignals::OpenIAPStore.add(engine::Delegate<void(int)>::callable(this, [&](int) { ++storeOpened; }));
    // No tickets were added in this test, so the press cannot be paid for and asks for the store
    // instead.
    click("Panel/Multiplier/Ticket");
    EXPECT_EQ(storeOpened, 1);
    EXPECT_TRUE(needle->_isActive);

    EXPECT_TRUE(shown("Panel/Multiplier/Claim"));
    EXPECT_TRUE(shown("Panel/Multiplier/Ticket"));
    EXPECT_TRUE(shown("Panel/Next"));
    EXPECT_EQ(coins().size(), 1u);
    EXPECT_EQ(nextLevels, 0);
}

// Before the screen opens, next does nothing; pressed, the button goes, so no second press lands.
TEST_F(LevelEnd, NextBeforeOpeningDoesNothingAndOncePressedItsButtonIsGone) {
    stopRun(100);
    // Called directly, as the button is still hidden along with its screen.
    screen->NextLevel();
    step();
    EXPECT_EQ(nextLevels, 0);
    stepSeconds(1.05);
    ASSERT_TRUE(root->activeSelf());
    EXPECT_TRUE(shown("Panel/Next"));

    click("Panel/Next");
    EXPECT_EQ(nextLevels, 1);
    // The part's own flag is read, because the closed screen would make shown() false whatever
    // happened to the button.
    EXPECT_FALSE(part("Panel/Next").activeSelf());
    EXPECT_FALSE(button("Panel/Next").interactable());
}

// After a boss kill there is no screen and no interstitial: the income shows and the level goes on.
TEST_F(LevelEnd, ABossKillGoesOnAtOnceWithTheIncomeShown) {
    // With first 3 and interval 0, level 3 is one whose end is due an interstitial. That none is
    // requested below is therefore owed to the boss kill and not to the schedule.
    hexring::RemoteConfigContainer::AddValueOrUpdate("advertisement", hexring::AdvertisementProperties{3, 0, true});
    economy->incomeForLevel = 250;
    prefs().setInt(hexring::PlayerPrefsKeys::VirtualLevelInt, 3);
    // Raised directly since stopRun ends the run without success. The next level has to follow
    // inside this call, before any frame is stepped.
    hexring::GameSignals::EndGame(true, -1);
    EXPECT_EQ(nextLevels, 1);
    EXPECT_EQ(economy->money, 250);
    EXPECT_EQ(coins(), (Transactions{{"money", 250, "level_end"}}));
    prefs().setInt(hexring::PlayerPrefsKeys::VirtualLevelInt, 4);
    // Well past the second after which a stopped run would have opened the screen.
    stepSeconds(2.0);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(nextLevels, 1);
    EXPECT_TRUE(interstitials.empty());
    screen->TryShowInterstitial();
    EXPECT_TRUE(interstitials.empty());
}

struct InterstitialCase {
    int first;
    int interval;
    int played;
    bool shown;
};

// The screen reads the schedule from the advertisement configuration.
TEST_F(LevelEnd, TheInterstitialFollowsTheRemoteSchedule) {
    for (const InterstitialCase& c : {InterstitialCase{3, 2, 3, true}, InterstitialCase{3, 2, 4, false},
                                      InterstitialCase{3, 2, 5, true}, InterstitialCase{3, 0, 3, true},
                                      InterstitialCase{3, 0, 5, false}}) {
        SCOPED_TRACE(testing::Message() << "first " << c.first << ", interval " << c.interval << ", played " << c.played);
        hexring::RemoteConfigContainer::AddValueOrUpdate("advertisement", hexring::AdvertisementProperties{c.first, c.interval, true});
        // The preference holds the shown level, one above the level played. Level 5 with first 3
        // and interval 2 is due, as 5 - 3 is a multiple of 2.
        prefs().setInt(hexring::PlayerPrefsKeys::VirtualLevelInt, c.played + 1);
        interstitials.clear();
        screen->TryShowInterstitial();
        EXPECT_EQ(interstitials, c.shown ? std::vector<std::string>{""} : std::vector<std::string>{});
    }
}

TEST_F(LevelEnd, TheOpenedScreenRequestsTheInterstitialOnItsWayOut) {
    hexring::RemoteConfigContainer::AddValueOrUpdate("advertisement", hexring::AdvertisementProperties{3, 2, true});
    // Level 5 is played, which is due under first 3 and interval 2.
    openWith(100, 5);
    click("Panel/Next");
    EXPECT_EQ(interstitials, std::vector<std::string>{""});
}

struct TomeCase {
    int gain;
    bool shown;
};

TEST_F(LevelEnd, TheTomeLineShowsOnlyAGain) {
    for (const TomeCase& c : {TomeCase{2, true}, TomeCase{0, false}, TomeCase{-1, false}}) {
        SCOPED_TRACE(c.gain);
        // The gain is measured from the start of the game: 5 tomes at the start and 7 at the stop
        // show "2". A loss hides the line just as no change does.
        hexring::TomeCurrencyManager::CurrentTome() = 5;
        hexring::GameSignals::StartGameAction.raise();
        hexring::TomeCurrencyManager::CurrentTome() += c.gain;
        // The stop of the previous turn raised this flag, and it is lowered so that the next stop
        // counts as a new end.
        hexring::GameSignals::_isEnded = false;
        stopRun(10);
        // No frame is stepped after the stop, so the screen is still closed and only the part's
        // own flag can tell. The line is thus settled at the stop, not at the opening.
        EXPECT_EQ(part("Panel/Currencies/Tome").activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(text("Panel/Currencies/Tome/Amount").text(), std::to_string(c.gain));
        }
    }
}

}  // namespace
