/*
 * Runs each kind of purchase grant and checks what it saves and which signals it raises. The
 * fixture subscribes to the game's signal slots and turns each event into one line of a shared
 * journal, so a test can compare content and order at once. A test stores saved and remote values,
 * builds an action in memory, invokes it, then reads back the journal and the player preferences.
 * Slots and remote values are static and outlive a test, so the setup empties them before it
 * subscribes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/auto_save_s.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "engine/signals/signal_registry.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/currency_signals.h"
#include "game/foundation/signals/iap_signals.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/monetisation/purchases/iap_action_chapter_based_double_hands.h"
#include "game/monetisation/purchases/iap_action_chest_give.h"
#include "game/monetisation/purchases/iap_action_claim.h"
#include "game/monetisation/purchases/iap_action_money.h"
#include "game/monetisation/purchases/iap_action_no_ads.h"
#include "game/monetisation/purchases/iap_action_permanent_double_hands.h"
#include "game/monetisation/purchases/iap_action_permanent_frenzy_mode.h"
#include "game/monetisation/purchases/iap_action_skip_ads.h"
#include "game/monetisation/purchases/iap_action_spell_unlock.h"
#include "game/monetisation/purchases/iap_action_wand_unlock.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/wallets/economy_manager.h"
#include "support/engine_fixture.h"

namespace {

using namespace hexring;
using Keys = PlayerPrefsKeys;
using Lines = std::vector<std::string>;

// Every hub event, wallet change and transaction a grant makes, in order.
class GrantActions : public testing_support::EngineFixture {
public:
    using EngineFixture::e;

    void SetUp() override {
        EngineFixture::SetUp();
        // Every listener below captures this fixture, so one left from a finished test would write
        // into a journal that is gone. The reset must stay ahead of the subscriptions, or it would
        // take them away too.
        engine::SignalRegistry::resetAll();
        // Remote amounts win over the amounts set on an action. A leftover `skip_ads_pack_amount`
        // of 4 from one row would turn the 10 tickets of another into 4.
        RemoteConfigContainer::RemoteKeyValuePairs.clear();
        useDataFolder();
        kelvaro::AutoSaveS::CreateRuntimeDirectory();
        note(IAPSignals::NoAdsClaimed, "no ads");
        note(IAPSignals::PermanentDoubleHandsClaimed, "double hands");
        note(IAPSignals::ChapterBasedDoubleHandsClaimed, "chapter double hands");
        note(IAPSignals::PermanentFrenzyModeClaimed, "frenzy");
        note(IAPSignals::OnChestPurchased, "chest bought");
        note(SpellSignals::SpellOrdersChanged, "orders changed");
        noteInt(SpellSignals::UnlockNewSpell, "unlock spell");
        noteInt(PlayerSignals::UnlockNewHand, "new hand");
        noteInt(SpellSignals::AddSpellScrollValue, "scrolls");
        noteInt(CurrencySignals::SkipAdsCountChange, "tickets");
        CurrencySignals::MoneyChange.add(engine::Delegate<void(std::int64_t)>::callable(
            this, [this](std::int64_t m) { journal.push_back("coins shown " + std::to_string(m)); }));
        // Gives type, amount granted, resulting balance and source: ten tickets on top of two
        // saved read `skip_ads 10 12 iap`.
        OsprelSignals::Transaction.add(
            engine::Delegate<void(const std::string&, std::int64_t, std::int64_t, const std::string&)>::callable(
                this, [this](const std::string& type, std::int64_t amount, std::int64_t final, const std::string& source) {
                    journal.push_back(type + " " + std::to_string(amount) + " " + std::to_string(final) + " " + source);
                }));
        OsprelSignals::OsprelEvent.add(engine::Delegate<void(const std::string&, const std::vector<CustomParams>&)>::callable(
            this, [this](const std::string& type, const std::vector<CustomParams>& params) {
                std::string line = type;
                // Only the values are kept, not their names. `std::get` throws when a parameter
                // holds something other than a string, which fails the test.
                for (const auto& p : params) line += " " + std::get<std::string>(p.Value);
                journal.push_back(line);
            }));
    }

    void addWallet() { engine::GameObject::create("Economy").addComponent<EconomyManager>(); }
    int saved(const char* key) { return e().preferences().getInt(key, 0); }

    Lines journal;

private:
    void note(engine::EventSlot<>& slot, std::string line) {
        // The label is captured by value because the listener runs after this call has returned
        // and its parameter is gone.
        slot.add(engine::Delegate<void()>::callable(&slot, [this, line] { journal.push_back(line); }));
    }
    void noteInt(engine::EventSlot<int>& slot, std::string line) {
        slot.add(engine::Delegate<void(int)>::callable(
            &slot, [this, line](int value) { journal.push_back(line + " " + std::to_string(value)); }));
    }
};

// Builds an action in memory instead of loading it from content. `set` fills in its fields before
// the caller gets it. The default is an empty function, which would throw if called, so it is
// tested first.
template <class T>
std::shared_ptr<T> make(const std::function<void(T&)>& set = {}) {
    auto action = std::make_shared<T>();
    if (set) set(*action);
    return action;
}

// Table rows print and name their tests by their `name`.
template <class Row>
    requires requires(const Row& r) { r.name; }
// GoogleTest finds this by argument-dependent lookup, so it must share a namespace with the row
// types; without it a failing row may be printed as raw bytes. The constraint keeps it from
// catching types that have no `name`.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}
constexpr auto rowName = [](const auto& info) { return std::string(info.param.name); };

struct Grant {
    const char* name;
    // A factory and not an action, because the table is built before any fixture is set up; the
    // action is then made inside the running test.
    std::function<std::shared_ptr<IAPActionBase>()> action;
    // Saved before the grant.
    std::map<std::string, int> before;
    // Remote integers by key.
    std::map<std::string, int> remote;
    bool wallet;
    Lines journal;
    // Saved after it.
    std::map<std::string, int> after;
};


class EachGrant : public GrantActions, public ::testing::WithParamInterface<Grant> {};

TEST_P(EachGrant, SavesRaisesAndCreditsWhatItGives) {
    const Grant& g = GetParam();
    for (const auto& [key, value] : g.before) e().preferences().setInt(key, value);
    for (const auto& [key, value] : g.remote) RemoteConfigContainer::AddValueOrUpdate(key, value);
    if (g.wallet) addWallet();
    g.action()->Invoke();
    // Compares whole lists, so an extra, missing or reordered event fails as well as a wrong one.
    EXPECT_EQ(journal, g.journal);
    // Checks just the keys a row lists. An expected 0 also holds for a key that was not written at
    // all.
    for (const auto& [key, value] : g.after) EXPECT_EQ(e().preferences().getInt(key, 0), value) << key;
}

// Tickets add up: 2 saved plus 10 granted give 12, while a remote amount of 4 replaces the 10. A
// wand counts only above the saved level: 3 over 1 is saved and raised, 3 over 3 and 2 over 4 do
// nothing. The `coins` row sets a remote amount for another key, which must leave its own 5000
// alone. Coin rows list no saved keys, as the saved total is checked through `EconomyManager` in
// the next test. The spell grant raises its signals but leaves the saved count at 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EachGrant,
    ::testing::Values(
        Grant{"no_ads", [] { return make<IAPActionNoAds>(); }, {}, {}, false, {"no ads"}, {{Keys::NoAdsInt, 1}}},
        Grant{"permanent_double_hands", [] { return make<IAPActionPermanentDoubleHands>(); }, {}, {}, false,
              {"double hands"}, {{Keys::PermanentDoubleHandsInt, 1}, {Keys::ChapterBasedDoubleHandsInt, 0}}},
        Grant{"chapter_double_hands", [] { return make<IAPActionChapterBasedDoubleHands>(); }, {}, {}, false,
              {"chapter double hands"}, {{Keys::ChapterBasedDoubleHandsInt, 1}, {Keys::PermanentDoubleHandsInt, 0}}},
        Grant{"permanent_frenzy", [] { return make<IAPActionPermanentFrenzyMode>(); }, {}, {}, false, {"frenzy"},
              {{Keys::PermanentFrenzyModeInt, 1}}},
        Grant{"spell_unlock_raises_without_saving", [] { return make<IAPActionSpellUnlock>([](auto& a) { a.unlockIndex = 3; }); },
              {}, {}, false, {"unlock spell 3", "orders changed"}, {{Keys::UnlockedSpellCountInt, 0}}},
        Grant{"wand_above_the_saved_one", [] { return make<IAPActionWandUnlock>([](auto& a) { a.wandId = 3; }); },
              {{Keys::WandLevelInt, 1}}, {}, false, {"new hand 3", "scrolls 0"}, {{Keys::WandLevelInt, 3}}},
        Grant{"wand_equal_to_the_saved_one", [] { return make<IAPActionWandUnlock>([](auto& a) { a.wandId = 3; }); },
              {{Keys::WandLevelInt, 3}}, {}, false, {}, {{Keys::WandLevelInt, 3}}},
        Grant{"wand_below_the_saved_one", [] { return make<IAPActionWandUnlock>([](auto& a) { a.wandId = 2; }); },
              {{Keys::WandLevelInt, 4}}, {}, false, {}, {{Keys::WandLevelInt, 4}}},
        Grant{"tickets", [] { return make<IAPActionSkipAds>([](auto& a) { a.skipAdsCount = 10; a.remoteKey = "skip_ads_pack_amount"; }); },
              {{Keys::SkipAdsCountInt, 2}}, {}, false, {"tickets 12", "skip_ads 10 12 iap"}, {{Keys::SkipAdsCountInt, 12}}},
        Grant{"tickets_by_the_remote_amount",
              [] { return make<IAPActionSkipAds>([](auto& a) { a.skipAdsCount = 10; a.remoteKey = "skip_ads_pack_amount"; }); },
              {}, {{"skip_ads_pack_amount", 4}}, false, {"tickets 4", "skip_ads 4 4 iap"}, {{Keys::SkipAdsCountInt, 4}}},
        // Saved with its transaction first, then shown.
        Grant{"coins", [] { return make<IAPActionMoney>([](auto& a) { a.money = 5000; a.remoteKey = "coin_pack_small_amount"; }); },
              {}, {{"coin_pack_medium_amount", 1}}, true, {"money 5000 5000 iap", "coins shown 5000"}, {}},
        Grant{"coins_by_the_remote_amount",
              [] { return make<IAPActionMoney>([](auto& a) { a.money = 5000; a.remoteKey = "coin_pack_small_amount"; }); },
              {}, {{"coin_pack_small_amount", 900}}, true, {"money 900 900 iap", "coins shown 900"}, {}},
        // No wallet in the scene: saved all the same, only not shown.
        Grant{"coins_without_a_wallet", [] { return make<IAPActionMoney>([](auto& a) { a.money = 5000; }); }, {}, {}, false, {}, {}},
        Grant{"chest", [] { return make<IAPActionChestGive>([](auto& a) { a.chestId = "gold_chest"; }); }, {}, {}, false,
              {"chest_collected shop gold_chest", "chest bought"}, {}}),
    rowName);

TEST_F(GrantActions, CoinsAreSavedWithOrWithoutAWalletInTheScene) {
    auto coins = make<IAPActionMoney>([](auto& a) { a.money = 5000; });
    coins->Invoke();
    EXPECT_EQ(EconomyManager::GetSavedMoney(), 5000);
    // The wallet appears when 5000 are already saved. It can only end at 10000 if it starts from
    // the saved total and the second grant is added to it.
    addWallet();
    coins->Invoke();
    EXPECT_EQ(EconomyManager::GetSavedMoney(), 10000);
    EXPECT_EQ(EconomyManager::Instance()->money, 10000);
}

TEST_F(GrantActions, EveryChestBoughtIsQueuedAgain) {
    auto chest = make<IAPActionChestGive>([](auto& a) { a.chestId = "gold_chest"; });
    chest->Invoke();
    // a restore on a new device runs the grant again
    chest->Invoke();
    ASSERT_NE(ChestManager::DequeueChestReward(), nullptr);
    // Asserted before the next dequeue, whose result is dereferenced at once: an `ASSERT` leaves
    // the test here if the second grant had been dropped as a duplicate.
    ASSERT_TRUE(ChestManager::HasChestReward());
    EXPECT_EQ(ChestManager::DequeueChestReward()->chestId, "gold_chest");
}

struct ClaimRow {
    const char* name;
    int claimValue;
    // None when the remote holds no amount.
    std::optional<int> remote;
    int savedBefore;
    // After the first grant, and after a second one.
    int afterOne, afterTwo;
};


class ClaimGrants : public GrantActions, public ::testing::WithParamInterface<ClaimRow> {};

// The remote value replaces the action's own even when it is lower, and the outcome is the larger
// of that and the saved one. With own value 3, remote 2 and 0 saved, 2 is stored; with remote 5
// and 7 saved, 7 stays.
TEST_P(ClaimGrants, RaiseTheMultiplierAndNeverLowerIt) {
    const ClaimRow& r = GetParam();
    auto claim = make<IAPActionClaim>([&](auto& a) {
        a.claimValue = r.claimValue;
        a.remoteKey = "claim_multiplier_amount";
    });
    if (r.remote) RemoteConfigContainer::AddValueOrUpdate("claim_multiplier_amount", *r.remote);
    e().preferences().setInt(Keys::LevelEndClaimOverrideInt, r.savedBefore);
    claim->Invoke();
    EXPECT_EQ(saved(Keys::LevelEndClaimOverrideInt), r.afterOne);
    // Unlike tickets or coins, this grant does not add up, so a restore can repeat it without
    // changing the value.
    claim->Invoke();
    EXPECT_EQ(saved(Keys::LevelEndClaimOverrideInt), r.afterTwo);
    EXPECT_TRUE(journal.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ClaimGrants,
    ::testing::Values(ClaimRow{"remote_above_the_asset", 3, 5, 0, 5, 5}, ClaimRow{"remote_below_the_asset", 3, 2, 0, 2, 2},
                      ClaimRow{"own_value", 3, std::nullopt, 1, 3, 3},
                      ClaimRow{"saved_at_the_asset_value", 3, std::nullopt, 3, 3, 3},
                      ClaimRow{"saved_above_both", 3, 5, 7, 7, 7},
                      // A lower remote count must not take away a multiplier the player has.
                      ClaimRow{"remote_below_the_saved_one", 3, 1, 2, 2, 2}),
    rowName);

struct CountRow {
    const char* name;
    std::int64_t money;
    std::optional<int> remote;
    int count;
};


class MoneyCounts : public GrantActions, public ::testing::WithParamInterface<CountRow> {};

// The money is 64 bits wide but the count is compared as an `int`, so amounts that do not fit are
// cut to their low 32 bits unless a remote amount takes their place.
TEST_P(MoneyCounts, ReadTheRemoteAmountElseTheLow32Bits) {
    const CountRow& r = GetParam();
    if (r.remote) RemoteConfigContainer::AddValueOrUpdate("coin_pack_large_amount", *r.remote);
    auto coins = make<IAPActionMoney>([&](auto& a) {
        a.money = r.money;
        a.remoteKey = "coin_pack_large_amount";
    });
    EXPECT_EQ(coins->RemoteKey(), "coin_pack_large_amount");
    EXPECT_EQ(coins->Count(), r.count);
}

// 2147483648 is 2^31, which as a signed 32-bit value is -2147483648; it is written as `-2147483647
// - 1` because the bare literal does not fit in an `int`. 2^32 + 7 leaves 7. 3000000000 would wrap
// to -1294967296, so the 5 in the last row shows that the remote amount is used.
INSTANTIATE_TEST_SUITE_P(Rows, MoneyCounts,
                         ::testing::Values(CountRow{"plain", 50000, std::nullopt, 50000},
                                           CountRow{"remote", 50000, 70000, 70000},
                                           CountRow{"largest_int", 2147483647, std::nullopt, 2147483647},
                                           CountRow{"one_above_wraps_negative", 2147483648LL, std::nullopt, -2147483647 - 1},
                                           CountRow{"above_32_bits_keeps_the_low_ones", (1LL << 32) + 7, std::nullopt, 7},
                                           CountRow{"remote_wins_over_a_wrapped_amount", 3000000000LL, 5, 5}),
                         rowName);

// The key exists but holds text, so the 10 set on the action counts, and the error log names the
// key.
TEST_F(GrantActions, ARemoteKeyHoldingARecordFallsBackToTheAssetAmountAndSaysSo) {
    RemoteConfigContainer::AddValueOrUpdate("skip_ads_pack_amount", std::string("not an amount"));
    auto tickets = make<IAPActionSkipAds>([](auto& a) {
        a.skipAdsCount = 10;
        a.remoteKey = "skip_ads_pack_amount";
    });
    EXPECT_EQ(tickets->Count(), 10);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "'skip_ads_pack_amount' holds no amount"), 1u);
    tickets->Invoke();
    EXPECT_EQ(saved(Keys::SkipAdsCountInt), 10);
}

}  // namespace
