/*
 * Checks one upgrade row of the menu: what its labels, buttons and marks show, and what each way
 * of paying does to balance, level and reported events. SetUp fixes the remote settings and a
 * formula of three levels, rowDocument() describes the row and its children, and row() builds it
 * and runs the frames that initialise it. Tests then set the level directly, change the money
 * through coins(), which also makes the row redraw, and call the purchase methods. Remote values
 * and signals are static, so SetUp sets or resets them before the economy and the row come into
 * being.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/auto_save_s.h"
#include "engine/data/object_document.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "engine/signals/signal_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/config/records/upgrade_formula_properties.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/currency_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/osprel_ad_signals.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/signals/rewarded_params.h"
#include "game/progression/upgrades/upgrade_element.h"
#include "game/progression/upgrades/upgrade_manager.h"
#include "game/progression/wallets/economy_manager.h"
#include "game/progression/wallets/skip_ads_manager.h"
#include "game/run/combat/spell_scroll_controller.h"
#include "support/engine_fixture.h"

namespace {

using hexring::IncrementalPurchaseType;
using hexring::IncrementalRedirectType;
using hexring::UpgradeElement;

// One upgrade row as the menu holds it, over the power upgrade.
engine::Json rowDocument(const std::string& asset = "Data/Upgrades/Power") {
    // A child with a RectTransform and one more component, which the row finds by the child's name
    // and the component's type, as in "Price#Text".
    auto child = [](const char* name, const char* type) {
        return engine::Json{{"name", name}, {"components", {{{"type", "RectTransform"}}, {{"type", type}}}}};
    };
    // An image with two looks, on and off.
    auto mark = [](const char* name, const char* on, const char* off) {
        // The switch refers to the Image on its own object through the child's name, so the name
        // given here has to match the one in the row's fields.
        return engine::Json{{"name", name},
                            {"components",
                             {{{"type", "RectTransform"}},
                              {{"type", "Image"}},
                              {{"type", "SpriteSwitchable"},
                               {"fields", {{"image", std::string(name) + "#Image"}, {"enabledSprite", on}, {"disabledSprite", off}}}}}}};
    };
    // The names before the # have to match the children listed at the end.
    // clampedWithPurchaseCount makes the row obey the cap on coin purchases in a level.
    return {{"name", "Row"},
            {"components",
             {{{"type", "RectTransform"}},
              {{"type", "UpgradeElement"},
               {"fields",
                {{"upgradeData", asset}, {"txtName", "Name#Text"}, {"txtPrice", "Price#Text"}, {"txtValue", "Level#Text"},
                 {"btnPurchase", "Coin#Button"}, {"btnRewarded", "Rewarded#Button"}, {"btnSkipAds", "Ticket#Button"},
                 {"btnRedirector", "Redirector#Button"}, {"switchableIcon", "PriceIcon#SpriteSwitchable"},
                 {"availableUpgrade", "Available#SpriteSwitchable"}, {"clampedWithPurchaseCount", true}}}}}},
            {"children",
             {child("Name", "Text"), child("Price", "Text"), child("Level", "Text"), child("Coin", "Button"),
              child("Rewarded", "Button"), child("Ticket", "Button"), child("Redirector", "Button"),
              mark("PriceIcon", "coin gold", "coin grey"), mark("Available", "arrow up", "check")}}};
}

class MenuUpgrades : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Has to come before any listener is added below: it drops those of earlier tests and
        // would drop this test's as well.
        engine::SignalRegistry::resetAll();
        useDataFolder();
        kelvaro::AutoSaveS::CreateRuntimeDirectory();
        hexring::RemoteConfigContainer::IncrementalsPurchaseType = IncrementalPurchaseType::CoinSkipadsRewarded;
        hexring::RemoteConfigContainer::IncrementalsRedirectType = IncrementalRedirectType::SpellbookRedirectOtherGrey;
        // With this cap the fourth coin purchase within a level is refused.
        hexring::RemoteConfigContainer::MaxSoftCurrencyUpgradeCountInLevel = 3;
        hexring::RemoteConfigContainer::MaxSkipAdsUpgradeCountInLevel = 3;
        hexring::RemoteConfigContainer::ResetUpgradeWhenSucceed = false;
        // Three levels at 100, 150 and 220 coins, the last the top; two tickets a level.
        power({{100, 0.0f}, {150, 1.0f}, {220, 2.0f}}, 2, 2);
        // Only the type of an event is kept, so tests compare which events went out and how many,
        // not their parameters.
        hexring::OsprelSignals::OsprelEvent.add(
            engine::Delegate<void(const std::string&, const std::vector<hexring::CustomParams>&)>::callable(
                this, [this](const std::string& type, const std::vector<hexring::CustomParams>&) { events.push_back(type); }));
        economy = &engine::GameObject::create("Economy").addComponent<hexring::EconomyManager>();
    }

    // Replaces the power formula under its remote key, so a test can call it again before it
    // builds its row. A maxLevel of 0 means no top, and 0 tickets means that tickets cannot buy
    // the upgrade.
    static void power(std::vector<hexring::PriceValuePair> levels, int maxLevel, int tickets) {
        hexring::RemoteConfigContainer::AddValueOrUpdate("upgrade_formula_power",
                                                         hexring::UpgradeFormulaProperties{std::move(levels), maxLevel, tickets});
    }

    UpgradeElement& row(const std::string& asset = "Data/Upgrades/Power") {
        auto& object = engine::ObjectDocument::instantiate(rowDocument(asset));
        auto& element = *object.getComponent<UpgradeElement>();
        // The row needs a few frames before it counts as initialised, and its labels are read only
        // after that.
        step(3);
        EXPECT_TRUE(element.IsInitialised());
        return element;
    }
    // The order matters: the amount is saved, Init() takes it into the economy, and the signal
    // makes the rows redraw. Without the signal a row would go on showing the old balance, and a
    // level set by hand just before would not appear either.
    void coins(std::int64_t amount) {
        hexring::EconomyManager::SetMoneyPrefs(amount);
        economy->Init();
        hexring::CurrencySignals::MoneyChange.raise(amount);
    }
    // Tells whether the button's object is active. A greyed coin button is still shown, which is
    // why interactable() is checked apart from this.
    static bool shown(const engine::Ref<engine::Button>& button) { return button->gameObject().activeSelf(); }
    static std::string text(const engine::Ref<engine::Text>& label) { return label->text(); }

    hexring::EconomyManager* economy = nullptr;
    std::vector<std::string> events;
};

TEST_F(MenuUpgrades, TheRowShowsNameLevelAndPriceAndFollowsTheBalance) {
    coins(120);
    auto& element = row();
    EXPECT_EQ(text(element.txtName), "power");
    // Level 0 is shown as 1. The price is the formula's second entry, 150, not the 100 of the
    // first: a row offers the level after the current one.
    EXPECT_EQ(text(element.txtValue), "Lv.1");
    EXPECT_EQ(text(element.txtPrice), "<sprite index=0> 150");
    EXPECT_FALSE(element.btnPurchase->interactable());
    // Exactly the price is enough, while the 120 before it was not.
    coins(150);
    EXPECT_TRUE(element.btnPurchase->interactable());
}

// Which buttons a row shows, over the remote purchase and redirect types, the balance and the top.
TEST_F(MenuUpgrades, ButtonsFollowThePurchaseTypeTheRedirectTypeTheBalanceAndTheTop) {
    // rewarded, ticket and redirector say whether those buttons are shown; coinInteractable says
    // whether the coin button, which stays in the row, can be pressed.
    struct Case {
        IncrementalPurchaseType purchase;
        IncrementalRedirectType redirect;
        bool affordable, maxed;
        bool rewarded, ticket, redirector, coinInteractable;
        const char* price;
    };
    using P = IncrementalPurchaseType;
    using R = IncrementalRedirectType;
    // The purchase type chooses the buttons: CoinSkipadsRewarded shows both others, CoinSkipAds
    // drops the rewarded one and OnlyCoin drops both. When money is short, AllRedirect and
    // AllRedirectButGrey both bring up the redirector and differ in whether the coin button can
    // still be pressed. The top hides the ticket and rewarded buttons and turns the price into
    // MAX.
    for (const Case& c : {
             Case{P::CoinSkipadsRewarded, R::SpellbookRedirectOtherGrey, true, false, true, true, false, true, "<sprite index=0> 150"},
             Case{P::CoinSkipadsRewarded, R::SpellbookRedirectOtherGrey, false, false, true, true, false, false, "<sprite index=0> 150"},
             Case{P::CoinSkipAds, R::SpellbookRedirectOtherGrey, true, false, false, true, false, true, "<sprite index=0> 150"},
             Case{P::OnlyCoin, R::SpellbookRedirectOtherGrey, true, false, false, false, false, true, "<sprite index=0> 150"},
             // redirect to the coin bundle, the coin button left as it is
             Case{P::OnlyCoin, R::AllRedirect, false, false, false, false, true, true, "<sprite index=0> 150"},
             Case{P::OnlyCoin, R::AllRedirectButGrey, false, false, false, false, true, false, "<sprite index=0> 150"},
             Case{P::CoinSkipadsRewarded, R::SpellbookRedirectOtherGrey, true, true, false, false, false, false, "MAX"},
             // the redirector follows the balance alone, the top notwithstanding
             Case{P::CoinSkipadsRewarded, R::AllRedirect, false, true, false, false, true, true, "MAX"},
         }) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.purchase)) + "/" + std::to_string(static_cast<int>(c.redirect)) +
                     (c.affordable ? " affordable" : " short") + (c.maxed ? " maxed" : ""));
        hexring::RemoteConfigContainer::IncrementalsPurchaseType = c.purchase;
        hexring::RemoteConfigContainer::IncrementalsRedirectType = c.redirect;
        // Clears the saved amount of the previous case, so that the new row does not start out
        // with it.
        e().preferences().setString(hexring::PlayerPrefsKeys::MoneyString, "0");
        auto& element = row();
        // Level 2 is the top of the formula from SetUp. It is written in either case, so an
        // earlier case's level cannot count, and before coins(), whose signal then draws it.
        element.UpgradeData()->level = c.maxed ? 2 : 0;
        // 1000 covers the 150 asked at level 0 and 10 does not.
        coins(c.affordable ? 1000 : 10);
        EXPECT_EQ(shown(element.btnRewarded), c.rewarded);
        EXPECT_EQ(shown(element.btnSkipAds), c.ticket);
        EXPECT_EQ(shown(element.btnRedirector), c.redirector);
        EXPECT_EQ(element.btnPurchase->interactable(), c.coinInteractable);
        EXPECT_EQ(text(element.txtPrice), c.price);
        // The old row has to be gone before the next case, or it would still answer the signals
        // raised there.
        e().destroy(element.gameObject());
        step();
    }
}

// The price's coin is gold when a level is for sale and affordable; the mark beside it an up arrow
// then, a check at the top, nothing while short.
TEST_F(MenuUpgrades, ThePriceCoinAndTheUpgradeMarkFollowTheBalanceAndTheTop) {
    struct Case {
        bool affordable, maxed;
        const char* coin;
        bool markShown;
        const char* mark;
    };
    // At the top the coin is grey and the mark a check with or without money. While money is short
    // below the top the mark is hidden, so its sprite is left unchecked, which the null stands
    // for.
    for (const Case& c : {Case{true, false, "coin gold", true, "arrow up"}, Case{false, false, "coin grey", false, nullptr},
                          Case{true, true, "coin grey", true, "check"}, Case{false, true, "coin grey", true, "check"}}) {
        SCOPED_TRACE(std::string(c.affordable ? "affordable" : "short") + (c.maxed ? ", maxed" : ""));
        e().preferences().setString(hexring::PlayerPrefsKeys::MoneyString, "0");
        auto& element = row();
        element.UpgradeData()->level = c.maxed ? 2 : 0;
        coins(c.affordable ? 1000 : 10);
        // Reads the Image on the switch's own object, so the check covers the sprite in place and
        // not just the state of the switch.
        auto sprite = [](const engine::Ref<hexring::SpriteSwitchable>& look) {
            return look->gameObject().getComponent<engine::Image>()->sprite();
        };
        EXPECT_EQ(sprite(element.switchableIcon), c.coin);
        EXPECT_EQ(element.availableUpgrade->gameObject().activeSelf(), c.markShown);
        if (c.mark) {
            EXPECT_EQ(sprite(element.availableUpgrade), c.mark);
        }
        e().destroy(element.gameObject());
        step();
    }
}

TEST_F(MenuUpgrades, ACoinPurchaseSpendsLevelsUpAndReportsItOnce) {
    coins(1000);
    auto& element = row();
    int upgrades = 0;
    std::vector<std::pair<hexring::GateType, float>> recomputed;
    element.onUpgrade.addListener(engine::Delegate<void(hexring::UpgradeDataBase&)>::callable(this, [&](hexring::UpgradeDataBase&) { ++upgrades; }));
    // From level 0 this costs 150, so 1000 becomes 850, and the row then offers the next level for
    // 220.
    element.PurchaseWithMoney();
    EXPECT_EQ(economy->money, 850);
    // The saved balance is checked beside the one in memory, as a purchase has to change both.
    EXPECT_EQ(hexring::EconomyManager::GetSavedMoney(), 850);
    EXPECT_EQ(element.UpgradeData()->level, 1);
    EXPECT_EQ(text(element.txtValue), "Lv.2");
    EXPECT_EQ(text(element.txtPrice), "<sprite index=0> 220");
    EXPECT_EQ(upgrades, 1);
    // Comparing the whole list also proves that the purchase was reported once and that nothing
    // else went out.
    EXPECT_EQ(events, std::vector<std::string>{"upgrade_level_up"});
}

// At the top, no path takes anything and nothing reports a step.
TEST_F(MenuUpgrades, AMaxedUpgradeSpendsNothingOnAnyPath) {
    coins(1000);
    // Coins and tickets are plentiful and the ad below would succeed, so only the top can be the
    // reason for a refusal.
    hexring::SkipAdsManager::AddSkipAds(10, "iap");
    bool adAsked = false;
    hexring::OsprelAdSignals::TryShowRewarded.add(engine::Delegate<void(const hexring::RewardedParams&)>::callable(
        this, [&](const hexring::RewardedParams& params) {
            adAsked = true;
            params.OnCompleted(true);
        }));
    auto& element = row();
    element.UpgradeData()->level = 2;
    int upgrades = 0;
    element.onUpgrade.addListener(engine::Delegate<void(hexring::UpgradeDataBase&)>::callable(this, [&](hexring::UpgradeDataBase&) { ++upgrades; }));
    element.PurchaseWithMoney();
    element.PurchaseWithSkipAds();
    element.PurchaseWithAdvertisement();
    EXPECT_EQ(economy->money, 1000);
    EXPECT_EQ(hexring::SkipAdsManager::CurrentSkipAdsCount(), 10);
    // The top is checked before the ad is requested, so the player is not made to watch one for
    // nothing.
    EXPECT_FALSE(adAsked);
    EXPECT_EQ(upgrades, 0);
    EXPECT_EQ(element.UpgradeData()->level, 2);
    EXPECT_TRUE(events.empty());
}

TEST_F(MenuUpgrades, TheCoinCapHoldsForTheLevelWhileTicketsStillBuy) {
    power({{10, 0.0f}}, 0, 1);  // every level 10 coins, no top
    coins(1000);
    hexring::SkipAdsManager::AddSkipAds(10, "iap");
    auto& element = row();
    // The cap is 3, so the fourth call changes nothing: the level stays at 3 and 1000 - 3 * 10
    // leaves 970.
    for (int i = 0; i < 4; ++i) element.PurchaseWithMoney();
    EXPECT_EQ(element.UpgradeData()->level, 3);
    EXPECT_EQ(economy->money, 970);
    // Tickets do not fall under the coin cap: level 4 costs one of the ten.
    element.PurchaseWithSkipAds();
    EXPECT_EQ(element.UpgradeData()->level, 4);
    EXPECT_EQ(hexring::SkipAdsManager::CurrentSkipAdsCount(), 9);
    // The end of the level starts the coin count afresh, so the next coin purchase goes through
    // and gives level 5.
    hexring::GameSignals::EndGame(false, 0);
    element.PurchaseWithMoney();
    EXPECT_EQ(element.UpgradeData()->level, 5);
}

TEST_F(MenuUpgrades, AFreeTicketPriceHasNoTicketPath) {
    power({{100, 0.0f}, {150, 1.0f}}, 0, 0);
    coins(1000);
    hexring::SkipAdsManager::AddSkipAds(5, "iap");
    auto& element = row();
    EXPECT_FALSE(shown(element.btnSkipAds));
    engine::Log::clear();
    // Called directly, past the hidden button, the method has to refuse by itself. Otherwise a
    // price of 0 tickets would hand out levels for nothing.
    element.PurchaseWithSkipAds();
    EXPECT_EQ(element.UpgradeData()->level, 0);
    EXPECT_EQ(hexring::SkipAdsManager::CurrentSkipAdsCount(), 5);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 1u);
}

TEST_F(MenuUpgrades, ARewardedAdBuysALevelOnlyWhenItsRewardIsEarned) {
    // The requests are kept and not answered at once, so that the test can finish each one later
    // with its own result.
    std::vector<hexring::RewardedParams> asked;
    hexring::OsprelAdSignals::TryShowRewarded.add(engine::Delegate<void(const hexring::RewardedParams&)>::callable(
        this, [&](const hexring::RewardedParams& params) { asked.push_back(params); }));
    auto& element = row();
    element.PurchaseWithAdvertisement();
    element.PurchaseWithAdvertisement();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].Name, "power");
    // Neither request has changed the level so far. An ad that ends without its reward leaves it
    // at 0, and the second one, finished with true, raises it to 1.
    asked[0].OnCompleted(false);
    EXPECT_EQ(element.UpgradeData()->level, 0);
    asked[1].OnCompleted(true);
    EXPECT_EQ(element.UpgradeData()->level, 1);
}

TEST_F(MenuUpgrades, ABossKillResetsTheLevelWhenTheSwitchIsOnAndTheRowDoesNotIgnoreIt) {
    struct Case {
        bool resetOn, ignore, success;
        int level;
    };
    // The values are resetOn, ignore, success and the level expected afterwards. Only the first
    // case resets from 2 to 0; each of the others changes one condition and keeps the level.
    for (const Case& c : {Case{true, false, true, 0}, Case{true, true, true, 2}, Case{false, false, true, 2},
                          Case{true, false, false, 2}}) {
        SCOPED_TRACE(std::to_string(c.resetOn) + std::to_string(c.ignore) + std::to_string(c.success));
        hexring::RemoteConfigContainer::ResetUpgradeWhenSucceed = c.resetOn;
        auto& element = row();
        element.ignoreResetWhenBossKilled = c.ignore;
        element.UpgradeData()->level = 2;
        // Raises the signal itself, so the reaction of the row is tested without the rest of what
        // ending a game does.
        hexring::GameSignals::EndGameAction.raise(c.success);
        EXPECT_EQ(element.UpgradeData()->level, c.level);
        e().destroy(element.gameObject());
        step();
    }
}

// Five wand models: levels 0 to 3 may still grow, 4 is the top.
TEST_F(MenuUpgrades, TheWandProgressRowIsForSaleWhileAFurtherWandExists) {
    auto& managerObject = engine::GameObject::create("Upgrades");
    auto& element = row("Data/Upgrades/WandProgress");
    auto& manager = managerObject.addComponent<hexring::UpgradeManager>();
    // Set before the next step(), so that the manager has its progress row when its first frame
    // runs.
    manager.progress = element;
    coins(100000);
    step();
    // The lowest level, the last one that may still grow, and the top.
    for (int level : {0, 3, 4}) {
        SCOPED_TRACE(level);
        e().preferences().setInt(hexring::PlayerPrefsKeys::WandLevelInt, level);
        // Writing the preference raises no signal, so the row has to be told to redraw.
        element.RefreshUI();
        // Comparing two truth values checks both directions: MAX at level 4, and something else at
        // 0 and 3.
        EXPECT_EQ(text(element.txtPrice) == "MAX", level == 4);
    }
}

// The scroll controller follows the menu's wand-progress row (its levels add up: 60, 110, 140):
// the step that crosses a whole wand
// level shows the next wand, once.
TEST_F(MenuUpgrades, AProgressPurchaseCrossingAWholeLevelUnlocksTheNextWandOnce) {
    // Each entry costs 10 coins and adds its second number. The first purchase gives 60, the
    // second 60 + 50 = 110, the third 110 + 30 = 140. Only the second crosses a whole wand level,
    // so a single unlock is expected.
    hexring::RemoteConfigContainer::AddValueOrUpdate(
        "upgrade_formula_wand_progress",
        hexring::UpgradeFormulaProperties{{{10, 0.0f}, {10, 60.0f}, {10, 50.0f}, {10, 30.0f}}, 0, 0});
    // Every announced level is collected, so a repeated unlock would show up as a second entry.
    std::vector<int> unlocked;
    hexring::PlayerSignals::UnlockNewHand.add(
        engine::Delegate<void(int)>::callable(this, [&](int level) { unlocked.push_back(level); }));
    auto& managerObject = engine::GameObject::create("Upgrades");
    auto& element = row("Data/Upgrades/WandProgress");
    // Switches the coin cap off for this row, so that price alone decides the purchases.
    element.clampedWithPurchaseCount = false;
    auto& manager = managerObject.addComponent<hexring::UpgradeManager>();
    manager.progress = element;
    // Created once the manager has its progress row, which the controller is to follow.
    auto& scrolls = engine::GameObject::create("Rig").addComponent<hexring::SpellScrollController>();
    scrolls.remoteConfig = engine::AssetRef<hexring::WandProgressRemoteConfig>("RemoteConfigs/WandProgressRemoteConfig");
    coins(1000);
    // Runs a frame so that the controller is already following the row when the purchases begin.
    step();
    for (int i = 0; i < 3; ++i) element.PurchaseWithMoney();
    EXPECT_EQ(element.UpgradeData()->level, 3);
    EXPECT_EQ(unlocked, std::vector<int>{1});
    // The unlocked wand is also saved, not just announced by the signal.
    EXPECT_EQ(e().preferences().getInt(hexring::PlayerPrefsKeys::WandLevelInt, 0), 1);
}

}  // namespace
