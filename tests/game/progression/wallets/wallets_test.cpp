/*
 * Drives the coin, card, tome and ticket wallets and checks what they store, what they signal and
 * in which order. Coins, cards and tomes each have a shown balance in memory and a saved one in
 * the preferences, and the two may differ for a while. The fixture turns signals and spend
 * callbacks into lines of one journal, so a single comparison covers content, order and absence of
 * extras. Tests set balances, clear the journal, act, then compare. The first two run the same
 * steps over a table of three wallets; the rest cover the rules of one wallet or of the upper
 * limits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "engine/signals/signal_registry.h"
#include "engine/ui/text.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/currency_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/iap_signals.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/progression/wallets/card_currency_manager.h"
#include "game/progression/wallets/economy_manager.h"
#include "game/progression/wallets/skip_ads_manager.h"
#include "game/progression/wallets/tome_currency_manager.h"
#include "support/engine_fixture.h"

namespace {

using hexring::UpgradeCardType;

// Every signal and callback of a wallet, in the order they came.
class Wallets : public testing_support::EngineFixture {
public:
    using EngineFixture::e;

protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The signals are static and outlive a test. They are cleared before the subscriptions
        // below: a listener left from an earlier test would hold the `this` of a destroyed
        // fixture, and a later reset would drop the journal's own listeners.
        engine::SignalRegistry::resetAll();
        // A level ended by an earlier test in this process would keep EndGame from running.
        hexring::GameSignals::_isEnded = false;
        hexring::CurrencySignals::MoneyChange.add(engine::Delegate<void(std::int64_t)>::callable(
            this, [this](std::int64_t m) { journal.push_back("money " + std::to_string(m)); }));
        // The card type is left out of the line, so "cards 70" proves the count but not which card
        // it belongs to.
        hexring::CurrencySignals::CardValueChanged.add(engine::Delegate<void(UpgradeCardType, int)>::callable(
            this, [this](UpgradeCardType, int n) { journal.push_back("cards " + std::to_string(n)); }));
        hexring::CurrencySignals::TomeCountChange.add(engine::Delegate<void(int)>::callable(
            this, [this](int n) { journal.push_back("tomes " + std::to_string(n)); }));
        hexring::CurrencySignals::SkipAdsCountChange.add(engine::Delegate<void(int)>::callable(
            this, [this](int n) { journal.push_back("tickets " + std::to_string(n)); }));
        // The line reads type, signed amount, balance afterwards, source: "money -30 70 upgrade"
        // is a spend of 30 that leaves 70.
        hexring::OsprelSignals::Transaction.add(
            engine::Delegate<void(const std::string&, std::int64_t, std::int64_t, const std::string&)>::callable(
                this, [this](const std::string& type, std::int64_t amount, std::int64_t final, const std::string& source) {
                    journal.push_back(type + " " + std::to_string(amount) + " " + std::to_string(final) + " " + source);
                }));
        hexring::IAPSignals::OpenIAPStore.add(engine::Delegate<void(int)>::callable(
            this, [this](int tab) { journal.push_back("store " + std::to_string(tab)); }));
        economy = &engine::GameObject::create("Economy").addComponent<hexring::EconomyManager>();
    }

    // The answer goes into the same journal as the signals, which is what lets a test see whether
    // the callback ran before or after them. The callback holds `this`, so it must not outlive the
    // fixture.
    std::function<void(bool)> onSpend() {
        return [this](bool ok) { journal.push_back(ok ? "spent" : "refused"); };
    }
    // Matches the whole text of a label, not a part of it.
    bool noticeShown(const std::string& text) {
        for (auto* label : e().world().findObjectsOfType<engine::Text>()) {
            if (label->text() == text) return true;
        }
        return false;
    }

public:
    // Owned by the game object that SetUp creates, so the fixture must not delete it.
    hexring::EconomyManager* economy = nullptr;
    std::vector<std::string> journal;
};

// One wallet as the tests drive it: its two balances and its spend.
struct Wallet {
    const char* name;
    // Writes both balances directly instead of through an add method. It must signal nothing,
    // because the tests clear the journal before calling it and then compare the whole journal.
    std::function<void(Wallets&, std::int64_t shown, std::int64_t saved)> set;
    std::function<std::int64_t(Wallets&)> shown;
    std::function<std::int64_t(Wallets&)> saved;
    // The cost is 64 bits wide for all three wallets, but cards and tomes narrow it to int, so
    // costs used with this table must fit an int.
    std::function<void(Wallets&, std::int64_t cost, const std::function<void(bool)>&)> spend;
    // What a spend of 30 from 100 shown and 100 saved signals after its callback.
    std::vector<std::string> spendOf30;
    // Which balance the spend tests, as a balance pair that must refuse 80.
    std::int64_t refusedShown, refusedSaved;
};

// The lambdas capture nothing and get the fixture as an argument, so the table can be built anew
// in each test. Tickets are not in it: their spend also takes an item name and can open the store,
// so they have a test of their own.
std::vector<Wallet> wallets() {
    return {
        {"coins",
         [](Wallets& t, std::int64_t shown, std::int64_t saved) {
             // Saved coins are kept as text in the preferences, while cards and tomes are kept as
             // ints.
             hexring::EconomyManager::SetMoneyPrefs(saved);
             t.economy->money = shown;
         },
         [](Wallets& t) { return t.economy->money; }, [](Wallets&) { return hexring::EconomyManager::GetSavedMoney(); },
         [](Wallets& t, std::int64_t cost, const std::function<void(bool)>& done) { t.economy->SpendMoney(cost, done, "upgrade"); },
         {"spent", "money 70", "money -30 70 upgrade"},
         // shown above saved: a spend must not take the saved balance below zero
         100, 50},
        {"cards",
         [](Wallets& t, std::int64_t shown, std::int64_t saved) {
             t.e().preferences().setInt(hexring::PlayerPrefsKeys::CardCurrency(UpgradeCardType::CARD_FIRE), static_cast<int>(saved));
             // Slot 1 is the one CardCount reads for CARD_FIRE. If the order of the slots changes,
             // this index must change with it.
             hexring::CardCurrencyManager::CardCurrencyValues()[1] = static_cast<int>(shown);
         },
         [](Wallets&) { return hexring::CardCurrencyManager::CardCount(UpgradeCardType::CARD_FIRE); },
         [](Wallets&) { return hexring::CardCurrencyManager::CardCountPlayerPrefs(UpgradeCardType::CARD_FIRE); },
         [](Wallets&, std::int64_t cost, const std::function<void(bool)>& done) {
             hexring::CardCurrencyManager::SpendCard("spell_upgrade", UpgradeCardType::CARD_FIRE, static_cast<int>(cost), done);
         },
         {"spent", "cards 70", "cardCARD_FIRE -30 70 spell_upgrade"},
         // the saved count decides
         100, 50},
        {"tomes",
         [](Wallets& t, std::int64_t shown, std::int64_t saved) {
             t.e().preferences().setInt(hexring::PlayerPrefsKeys::TomeCurrencyCountInt, static_cast<int>(saved));
             // CurrentTome() returns a reference to the shown count, so it can be assigned. The
             // similarly named CurrentTomeCount() reads the saved count.
             hexring::TomeCurrencyManager::CurrentTome() = static_cast<int>(shown);
         },
         [](Wallets&) { return hexring::TomeCurrencyManager::CurrentTome(); },
         [](Wallets&) { return hexring::TomeCurrencyManager::CurrentTomeCount(); },
         [](Wallets&, std::int64_t cost, const std::function<void(bool)>& done) {
             hexring::TomeCurrencyManager::SpendTome("spell_evolve", static_cast<int>(cost), done);
         },
         {"spent", "tomes 70", "tome -30 70 spell_evolve"},
         100, 50},
    };
}

TEST_F(Wallets, ASpendCallsBackBeforeTheBalanceSignalAndTheTransaction) {
    for (const Wallet& wallet : wallets()) {
        SCOPED_TRACE(wallet.name);
        journal.clear();
        wallet.set(*this, 100, 100);
        wallet.spend(*this, 30, onSpend());
        // Comparing the whole list makes a missing, repeated or reordered signal fail, not just a
        // wrong amount.
        EXPECT_EQ(journal, wallet.spendOf30);
        EXPECT_EQ(wallet.shown(*this), 70);
        EXPECT_EQ(wallet.saved(*this), 70);
    }
}

TEST_F(Wallets, ARefusedSpendOnlyCallsBackAndChangesNothing) {
    struct Refusal {
        const char* what;
        std::int64_t shown, saved, cost;
    };
    for (const Wallet& wallet : wallets()) {
        // In the first case both balances are below the cost. In the second, 100 shown would cover
        // 80 but 50 saved would not, so testing the shown balance alone would let it through. In
        // the third, subtracting -5 from 100 would raise the balance to 105.
        for (const Refusal& r : {Refusal{"short", 20, 20, 30}, Refusal{"tested balance", wallet.refusedShown, wallet.refusedSaved, 80},
                                 Refusal{"negative cost", 100, 100, -5}}) {
            SCOPED_TRACE(std::string(wallet.name) + ": " + r.what);
            journal.clear();
            // The log keeps its count between cases. Without this, the error from one wallet's
            // negative cost would still be there for the next wallet's "short" case.
            engine::Log::clear();
            wallet.set(*this, r.shown, r.saved);
            wallet.spend(*this, r.cost, onSpend());
            EXPECT_EQ(journal, std::vector<std::string>{"refused"});
            EXPECT_EQ(wallet.shown(*this), r.shown);
            EXPECT_EQ(wallet.saved(*this), r.saved);
            // Being short is ordinary play and logs nothing; a negative cost is a caller's mistake
            // and must log an error.
            EXPECT_EQ(engine::Log::count(engine::LogLevel::Error) > 0, r.cost < 0);
        }
    }
}

TEST_F(Wallets, CoinsStillFlyingAreSavedAndSpentOnlyFromWhatIsShown) {
    hexring::EconomyManager::SetMoneyPrefs(100);
    economy->Init();
    economy->AddMoneySave(50, "interactable_coin");
    // The transaction is the sole entry, so neither Init nor the save raised MoneyChange. The 150
    // in it is the saved balance, while the shown one stays at 100 until AddMoney.
    EXPECT_EQ(journal, std::vector<std::string>{"money 50 150 interactable_coin"});
    EXPECT_EQ(economy->money, 100);
    // The spend takes 100 from both balances: shown goes from 100 to 0, saved from 150 to 50. The
    // later AddMoney(50) then brings the shown coins up to 50 as well.
    economy->SpendMoney(100, onSpend(), "upgrade");
    EXPECT_EQ(economy->money, 0);
    EXPECT_EQ(hexring::EconomyManager::GetSavedMoney(), 50);
    economy->AddMoney(50);
    EXPECT_EQ(economy->money, 50);
}

TEST_F(Wallets, AddsStopAtTheLargestBalance) {
    constexpr auto most64 = std::numeric_limits<std::int64_t>::max();
    constexpr auto most32 = std::numeric_limits<int>::max();
    // One below the limit, so adding 10 would overflow by 9. Init copies the saved value to the
    // shown one, which puts both balances at the edge before the two adds.
    hexring::EconomyManager::SetMoneyPrefs(most64 - 1);
    economy->Init();
    economy->AddMoneySave(10, "iap");
    economy->AddMoney(10);
    EXPECT_EQ(hexring::EconomyManager::GetSavedMoney(), most64);
    EXPECT_EQ(economy->money, most64);

    e().preferences().setInt(hexring::PlayerPrefsKeys::TomeCurrencyCountInt, most32);
    hexring::TomeCurrencyManager::AddTomeSave("ChestReward", 1);
    EXPECT_EQ(hexring::TomeCurrencyManager::CurrentTomeCount(), most32);
    // The first add reaches the limit exactly, which must be allowed; the second would pass it and
    // has to leave the count there.
    hexring::CardCurrencyManager::AddCardSave("ChestReward", UpgradeCardType::CARD_AIR, most32);
    hexring::CardCurrencyManager::AddCardSave("ChestReward", UpgradeCardType::CARD_AIR, 5);
    EXPECT_EQ(hexring::CardCurrencyManager::CardCountPlayerPrefs(UpgradeCardType::CARD_AIR), most32);
    hexring::SkipAdsManager::AddSkipAds(most32, "iap");
    hexring::SkipAdsManager::AddSkipAds(1, "iap");
    EXPECT_EQ(hexring::SkipAdsManager::CurrentSkipAdsCount(), most32);

    // the income factor times the coins, held to 64 bits
    EXPECT_EQ(hexring::EconomyManager::IncomeForLevelCalculation(most64), most64);
    EXPECT_EQ(hexring::EconomyManager::IncomeForLevelCalculation(std::numeric_limits<std::int64_t>::min()),
              std::numeric_limits<std::int64_t>::min());
}

TEST_F(Wallets, SavedCoinsThatAreNoWholeNumberAreKeptAsideAndReadAsNothing) {
    // A lenient parser would take 12 from "12abc" and 1 from "1.5". The run of twenty nines is a
    // whole number but does not fit 64 bits, so it counts as damaged too.
    for (const char* text : {"12abc", "", "99999999999999999999", "1.5"}) {
        SCOPED_TRACE(text);
        engine::Log::clear();
        e().preferences().setString(hexring::PlayerPrefsKeys::MoneyString, text);
        EXPECT_EQ(hexring::EconomyManager::GetSavedMoney(), 0);
        // The raw text is copied to a key of its own, where a later save of the coins under
        // MoneyString does not overwrite it.
        EXPECT_EQ(e().preferences().getString(hexring::EconomyManager::DamagedMoneyKey), text);
        EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 1u);
    }
    // A minus sign is part of a whole number, so a negative balance is read as it stands and not
    // raised to zero.
    e().preferences().setString(hexring::PlayerPrefsKeys::MoneyString, "-40");
    EXPECT_EQ(hexring::EconomyManager::GetSavedMoney(), -40);
}

TEST_F(Wallets, TheLevelsIncomeStartsAgainAtEveryRun) {
    economy->incomeForLevel = 40;
    hexring::GameSignals::StartGameAction.raise();
    EXPECT_EQ(economy->incomeForLevel, 0);
}

TEST_F(Wallets, TicketsShortOpenTheTicketStoreAndACapPerItemHoldsForTheLevel) {
    hexring::RemoteConfigContainer::MaxSkipAdsUpgradeCountInLevel = 3;
    hexring::SkipAdsManager::AddSkipAds(2, "iap");
    journal.clear();
    hexring::SkipAdsManager::SpendSkipAds(3, onSpend(), "upgrade", "power");
    // With 2 tickets and a cost of 3, the store opens before the caller hears of the refusal.
    EXPECT_EQ(journal, (std::vector<std::string>{"store 3", "refused"}));

    hexring::SkipAdsManager::AddSkipAds(8, "iap");
    // 2 and 8 make 10 tickets, and three spends leave 7. All three must succeed for that, so the
    // refused attempt above did not use up any of the cap of 3.
    for (int i = 0; i < 3; ++i) hexring::SkipAdsManager::SpendSkipAds(1, onSpend(), "upgrade", "power");
    journal.clear();
    hexring::SkipAdsManager::SpendSkipAds(1, onSpend(), "upgrade", "power");
    // No store line here: there are tickets enough and the cap alone refuses, which the player is
    // told by a notice instead.
    EXPECT_EQ(journal, std::vector<std::string>{"refused"});
    EXPECT_EQ(hexring::SkipAdsManager::CurrentSkipAdsCount(), 7);
    EXPECT_TRUE(noticeShown(hexring::SkipAdsManager::CapNotice));

    // another item has its own count
    journal.clear();
    hexring::SkipAdsManager::SpendSkipAds(1, onSpend(), "upgrade", "income");
    EXPECT_EQ(journal, (std::vector<std::string>{"spent", "tickets 6", "skip_ads -1 6 upgrade"}));

    hexring::GameSignals::EndGame(false, 0);
    journal.clear();
    hexring::SkipAdsManager::SpendSkipAds(1, onSpend(), "upgrade", "power");
    // "power" stood at its cap before EndGame, so "spent" shows that the end of the level cleared
    // its count.
    EXPECT_EQ(journal.front(), "spent");
}

TEST_F(Wallets, TheTomeCounterIsGivenTheSavedCount) {
    hexring::TomeCurrencyManager::CurrentTome() = 0;
    hexring::TomeCurrencyManager::AddTomeSave("ChestReward", 2);
    hexring::TomeCurrencyManager::AddTomeSave("ChestReward", 3);
    journal.clear();
    // Saved is 5 and shown is 0 at this point. The add moves the shown count to 2, yet the signal
    // carries the saved 5, so a listener must not take its argument for the shown count.
    hexring::TomeCurrencyManager::AddTome(2);
    EXPECT_EQ(journal, std::vector<std::string>{"tomes 5"});
    EXPECT_EQ(hexring::TomeCurrencyManager::CurrentTome(), 2);
}

TEST_F(Wallets, ACardTypeOutsideTheListIsLoggedAndCountsNothing) {
    const auto unknown = static_cast<UpgradeCardType>(42);
    engine::Log::clear();
    EXPECT_EQ(hexring::CardCurrencyManager::CardCount(unknown), 0);
    hexring::CardCurrencyManager::AddCard(unknown, 3);
    hexring::CardCurrencyManager::SpendCard("spell_upgrade", unknown, 1, onSpend());
    // The refusal is the one entry, so AddCard with the unknown type raised no signal.
    EXPECT_EQ(journal, std::vector<std::string>{"refused"});
    EXPECT_GT(engine::Log::count(engine::LogLevel::Error), 0u);
}

}  // namespace
