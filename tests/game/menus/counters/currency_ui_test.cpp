/*
 * Runs the money, skip-ads and tome counters in a small menu scene, from the saved balance through
 * the count-up to the icons that fly to a counter. A change signal carries a new total, which the
 * counter counts to over 0.1 s. A fly-effect signal carries a start point, a delay and two
 * callbacks, and the landing callback is what pays the reward into the shown balance. The tests
 * step frames at 60 a second and check text, pool and callback counts around those times, also
 * across a scene reload.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/object_document.h"
#include "engine/data/json_reader.h"
#include "engine/scene/game_object.h"
#include "engine/signals/signal_registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/currency_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/menus/counters/currency_ui.h"
#include "game/menus/counters/money_currency_ui.h"
#include "game/menus/counters/skip_ads_currency_ui.h"
#include "game/menus/counters/tome_currency_ui.h"
#include "game/progression/wallets/economy_manager.h"
#include "game/progression/wallets/tome_currency_manager.h"
#include "support/engine_fixture.h"

namespace {

using hexring::CurrencySignals;
using hexring::CurrencyUI;

// A counter of one kind: its number, its icon (the flights' target), the hidden icon template and
// the pool the flying copies go under.
std::string counterDocument(const std::string& type) {
    // The type string serves both as the object's name and as its component type, so one layout
    // fits all three kinds. A field value such as "Amount#Text" picks a component on the named
    // child; a bare name refers to the child itself. The icon template starts inactive and sits
    // outside the pool, so it never counts as a flying icon.
    return R"({"name": ")" + type + R"(", "components": [{"type": "RectTransform"}, {"type": ")" + type + R"(",
        "fields": {"txtCurrency": "Amount#Text", "currencyIconTemplate": "IconTemplate", "currencyIcon": "Icon", "pool": "Pool"}}],
      "children": [
        {"name": "Amount", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "Icon", "position": {"x": 100, "y": 1800, "z": 0}, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "IconTemplate", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Pool", "components": [{"type": "RectTransform"}]}]})";
}

const char* const kKinds[] = {"MoneyCurrencyUI", "SkipAdsCurrencyUI", "TomeCurrencyUI"};

// The scene callback captures the fixture and refills its object list on every load, so counter()
// finds the counters of the current scene. A reference taken from counter() before a reload must
// not be used after it.
class Counters : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Signals are static and outlive a test, so they are reset before this test's scene
        // subscribes to them.
        engine::SignalRegistry::resetAll();
        useDataFolder();
        e().scenes().registerScene("menu", [this](engine::Scene&) {
            engine::GameObject::create("Economy").addComponent<hexring::EconomyManager>();
            // A reload runs this callback again; the list must drop the previous scene's counters
            // or counter() would find those first.
            objects.clear();
            for (const char* kind : kKinds) {
                objects.emplace_back(engine::ObjectDocument::instantiate(engine::JsonReader::parse(counterDocument(kind))));
            }
            ++loads;
        });
    }

    // Loaded at the end of the first frame, the counters listening from the second.
    void loadMenu() {
        e().scenes().loadScene("menu");
        step(2);
    }
    template <class Kind>
    Kind& counter() {
        for (const auto& object : objects) {
            if (auto* kind = object->template getComponent<Kind>()) return *kind;
        }
        // Throwing lets the helper return a reference and ends the test with a message when the
        // kind is absent.
        throw std::logic_error("no such counter");
    }
    static bool logged(const std::string& text) {
        for (const auto& entry : engine::Log::entries()) {
            if (entry.level >= engine::LogLevel::Error && entry.text.find(text) != std::string::npos) return true;
        }
        return false;
    }
    static std::string shown(const CurrencyUI& ui) { return ui.txtCurrency->text(); }
    // Counts active children only, so a copy left inactive in the pool after landing is not taken
    // for one in flight.
    static int flying(const CurrencyUI& ui) {
        int active = 0;
        for (const auto& copy : ui.pool->children()) active += copy->activeSelf() ? 1 : 0;
        return active;
    }
    // Adding 0.5 rounds to the nearest frame: 0.85 s gives 51 frames, and a product just under a
    // whole number does not lose one.
    void stepSeconds(double seconds) { step(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Requests that record their landings; the position a copy is first placed at is kept.
    void request(CurrencySignals::FlyEffectSlot& slot, int count, float delay = 0.0f, engine::Vector2 from = {540, 300}) {
        // The callbacks only count, which lets a test tell a request that has started from one
        // that has landed, and spot one that lands twice.
        for (int i = 0; i < count; ++i) {
            slot.raise(from, delay, [this] { ++starts; }, [this] { ++landings; });
        }
    }

    std::vector<engine::Ref<engine::GameObject>> objects;
    int loads = 0;
    int starts = 0;
    int landings = 0;
};

TEST_F(Counters, EachKindCountsUpFromZeroToItsWalletAtLoadAndFollowsItsChanges) {
    // The balances must be saved before the menu loads, because the counters take their first
    // target from them. Money is stored as a string, the other two as integers.
    e().preferences().setString(hexring::PlayerPrefsKeys::MoneyString, "2500");
    e().preferences().setInt(hexring::PlayerPrefsKeys::SkipAdsCountInt, 7);
    e().preferences().setInt(hexring::PlayerPrefsKeys::TomeCurrencyCountInt, 12);
    loadMenu();
    auto& coins = counter<hexring::MoneyCurrencyUI>();
    auto& tickets = counter<hexring::SkipAdsCurrencyUI>();
    auto& tomes = counter<hexring::TomeCurrencyUI>();
    // Part way through the 0.1 s count from 0.
    step(3);
    // The 0.1 s count takes six frames, so after three the running value lies strictly between the
    // ends.
    EXPECT_GT(coins._oldMoney, 0);
    EXPECT_LT(coins._oldMoney, 2500);
    step(8);
    // Amounts from a thousand up are shortened to one decimal and a suffix, while 7 and 12 are
    // written in full.
    EXPECT_EQ(shown(coins), "2.5k");
    EXPECT_EQ(shown(tickets), "7");
    EXPECT_EQ(shown(tomes), "12");

    // The signals carry the new total, not the difference: 2500 goes to 3000, shown as 3.0k.
    CurrencySignals::MoneyChange.raise(3000);
    CurrencySignals::SkipAdsCountChange.raise(9);
    CurrencySignals::TomeCountChange.raise(15);
    step(8);
    EXPECT_EQ(shown(coins), "3.0k");
    EXPECT_EQ(shown(tickets), "9");
    EXPECT_EQ(shown(tomes), "15");
}

TEST_F(Counters, AChangeDuringTheCountStartsFromTheShownValueAndTheLastChangeDecides) {
    loadMenu();
    auto& tomes = counter<hexring::TomeCurrencyUI>();
    step(8);
    // With false the counter counts up to the amount; with true, as further down, it shows it at
    // once.
    tomes.SetCurrencyText(100, false);
    step(3);
    // Copied by value, since the field goes on changing while the second count runs.
    const std::int64_t midway = tomes._oldMoney;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 100);
    tomes.SetCurrencyText(40, false);
    // Past the first count's end, whose 100 the second count down to 40 overwrites.
    step(5);
    // Eight frames after the first change its six-frame count would be over, so a first count
    // still in force would show here as 100.
    EXPECT_LE(tomes._oldMoney, midway);
    step(4);
    EXPECT_EQ(tomes._oldMoney, 40);
    EXPECT_EQ(shown(tomes), "40");

    tomes.SetCurrencyText(1234567, true);
    EXPECT_EQ(shown(tomes), "1.2M");
    EXPECT_EQ(tomes._oldMoney, 1234567);
}

TEST_F(Counters, AnIconFliesFromItsReferenceScreenPointToTheCounterInRealTimeThenLands) {
    loadMenu();
    auto& tomes = counter<hexring::TomeCurrencyUI>();
    // The delay of 0.25 s is 15 frames: nothing has started after 12, and the icon is out after
    // 18.
    request(CurrencySignals::ShowTomeEffect, 1, 0.25f, {540, 300});
    stepSeconds(0.2);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(flying(tomes), 0);
    stepSeconds(0.1);
    ASSERT_EQ(flying(tomes), 1);
    EXPECT_EQ(starts, 1);
    engine::GameObject& copy = *tomes.pool->children().front();
    // The copy is still in its half-second wait, so it stands exactly on the requested point.
    EXPECT_FLOAT_EQ(copy.transform().position().x, 540.0f);
    EXPECT_FLOAT_EQ(copy.transform().position().y, 300.0f);
    EXPECT_EQ(copy.transform().localScale(), engine::Vector3::one());

    // The flight ignores the time scale: it waits 0.5 s and moves for 0.5 s.
    e().setTimeScale(0.0f);
    // The icon appears at about 0.25 s and needs one second, so it lands near 1.25 s. The checks
    // fall at 1.2 s and 1.35 s, on either side.
    stepSeconds(0.9);
    EXPECT_EQ(landings, 0);
    stepSeconds(0.15);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(tomes._moneyEffectCount, 0);
    EXPECT_EQ(flying(tomes), 0);
    // The landing also starts a tween on the counter's own icon, found here by using that object
    // as the id.
    EXPECT_TRUE(engine::Tweens::isTweening(engine::TweenId(*tomes.currencyIcon)));
}

// As a coin block pays: saved first, added to the shown balance when the icon lands.
TEST_F(Counters, ACoinRewardReachesTheCounterWhenItsIconLands) {
    hexring::EconomyManager::SetMoneyPrefs(100);
    loadMenu();
    auto& coins = counter<hexring::MoneyCurrencyUI>();
    step(10);
    EXPECT_EQ(shown(coins), "100");
    // Saves the 50 without touching the shown balance, and hands back the wallet that the landing
    // callback needs.
    hexring::EconomyManager* wallet = hexring::EconomyManager::SaveReward(50, "test");
    ASSERT_NE(wallet, nullptr);
    // The start callback may be empty. The landing comes at 0.05 + 1.0 s and the count takes 0.1 s
    // more, so the text still reads 100 at 1.0 s and has settled at 150 by 1.3 s.
    CurrencySignals::ShowMoneyEffect.raise({540, 300}, 0.05f, std::function<void()>(), [wallet] { wallet->AddMoney(50); });
    stepSeconds(1.0);
    EXPECT_EQ(shown(coins), "100");
    stepSeconds(0.3);
    EXPECT_EQ(shown(coins), "150");
    // 150 and not 200: AddMoney at the landing does not save the reward a second time.
    EXPECT_EQ(hexring::EconomyManager::GetSavedMoney(), 150);
}

TEST_F(Counters, FiftyFiveRequestsFlyFiftyOneIconsAndTheRestLandASecondAfterTheirDelay) {
    loadMenu();
    auto& coins = counter<hexring::MoneyCurrencyUI>();
    request(CurrencySignals::ShowMoneyEffect, 55, 0.1f);
    stepSeconds(0.15);
    // The start callback runs for all 55 requests, including the four that get no icon.
    EXPECT_EQ(starts, 55);
    EXPECT_EQ(coins._moneyEffectCount, 51);
    EXPECT_EQ(flying(coins), 51);
    EXPECT_EQ(landings, 0);
    // The four past the limit land one second after their delay, the flights after theirs.
    stepSeconds(0.85);
    // One second has passed in all, and the earliest landing is due at 0.1 + 1.0 s.
    EXPECT_EQ(landings, 0);
    stepSeconds(0.25);
    EXPECT_EQ(landings, 55);
    EXPECT_EQ(coins._moneyEffectCount, 0);
    // Two more seconds would bring out a request that was landed a second time.
    stepSeconds(2.0);
    EXPECT_EQ(landings, 55);
}

// Every amount is saved before its icon flies: a reload part way loses none of the shown ones.
TEST_F(Counters, AReloadWithIconsInFlightLandsEveryRequestOnce) {
    e().preferences().setInt(hexring::PlayerPrefsKeys::TomeCurrencyCountInt, 0);
    loadMenu();
    // Taken as a baseline, so the later check measures just the 58 tomes added here.
    int shownTomes = hexring::TomeCurrencyManager::CurrentTome();
    // 51 fly, 4 wait past the limit, 3 are still in their delay when the scene goes.
    for (int i = 0; i < 58; ++i) {
        // The save comes before the signal, and the landing only adds to the shown balance. That
        // order lets a reload read the full amount from the preferences even while icons are in
        // the air.
        hexring::TomeCurrencyManager::AddTomeSave("test", 1);
        CurrencySignals::ShowTomeEffect.raise({540, 300}, i < 55 ? 0.0f : 5.0f, std::function<void()>(), [this] {
            ++landings;
            hexring::TomeCurrencyManager::AddTome(1);
        });
    }
    stepSeconds(0.3);
    ASSERT_EQ(counter<hexring::TomeCurrencyUI>()._moneyEffectCount, 51);
    // Leaving the scene lands all pending requests at once: 51 in flight, 4 past the limit and 3
    // in their delay make 58.
    loadMenu();
    step(2);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(landings, 58);
    EXPECT_EQ(hexring::TomeCurrencyManager::CurrentTome(), shownTomes + 58);
    // Longer than the 5 s delay and the flight still had to run, so a timer that outlived the old
    // scene would raise the count above 58.
    stepSeconds(6.0);
    EXPECT_EQ(landings, 58);
    EXPECT_EQ(counter<hexring::TomeCurrencyUI>()._moneyEffectCount, 0);
}

TEST_F(Counters, TheBossFightHidesEveryCounterAndAnyOtherStateShowsThem) {
    loadMenu();
    using S = hexring::StateEnum;
    // BossState comes before each other state, so showing is tested from hidden. The previous
    // state passed is RunState throughout; only the new one decides.
    for (S state : {S::BossState, S::RunState, S::BossState, S::FinishState, S::BossState, S::EmptyState}) {
        hexring::GameSignals::stateChange.raise(S::RunState, state);
        SCOPED_TRACE(std::string(hexring::EnumName(state)));
        for (const auto& object : objects) EXPECT_EQ(object->activeSelf(), state != S::BossState) << object->name();
    }
}

TEST_F(Counters, ACounterWithoutAnIconToFlyToLandsTheRewardAfterTheWaitAndLogs) {
    loadMenu();
    auto& tickets = counter<hexring::SkipAdsCurrencyUI>();
    // Emptying the reference leaves nothing to fly to, but the reward must still be paid: both
    // requests land after the usual second, without a copy in the pool.
    tickets.currencyIcon = engine::Ref<engine::GameObject>();
    request(CurrencySignals::ShowSkipAdsClaimEffect, 2);
    stepSeconds(0.5);
    EXPECT_EQ(landings, 0);
    EXPECT_EQ(flying(tickets), 0);
    stepSeconds(0.6);
    EXPECT_EQ(landings, 2);
    EXPECT_TRUE(logged("no icon template or icon"));
}

}  // namespace
