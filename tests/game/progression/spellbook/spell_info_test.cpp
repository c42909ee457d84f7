/*
 * Opens the shipped spell info panel over a table of test cards and presses its upgrade and evolve
 * buttons. Tests set balances, prices and progress first, then show() raises the signal that fills
 * the panel, and what follows is read from labels, balances, the save and a journal. The journal
 * holds signals, transactions and analytics in the order they arrive, which lets tests pin that
 * order down. Balances exist twice, shown and saved, and the helpers set and compare both. Refused
 * or failed purchases must leave all of this as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/log.h"
#include "engine/signals/delegate.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/config/assets/spell_upgrades_remote_config.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/progression/spellbook/spellbook_info_holder.h"
#include "game/progression/wallets/card_currency_manager.h"
#include "game/progression/wallets/economy_manager.h"
#include "game/progression/wallets/tome_currency_manager.h"
#include "support/analytics_line.h"
#include "support/child_named.h"
#include "support/loadout_fixture.h"

namespace {

using engine::LogLevel;
using hexring::CardCurrencyManager;
using hexring::ObjectToggle;
using hexring::PlayerPrefsKeys;
using hexring::SpellbookInfoHolder;
using hexring::SpellSignals;
using hexring::TomeCurrencyManager;
using hexring::UpgradeCardType;
using namespace testing_support::cards;

constexpr const char* UpgradesPath = "RemoteConfigs/SpellUpgrades";

// Every kind costs the same: 3 tomes and 500 coins to evolve; 2, 4, 8 cards and 100, 250, 500
// coins for the levels.
std::string upgradesDocument() {
    // Builds one price row for each card type from 1 to 8. The separator is put before a row
    // unless it is the first, so no comma trails in the JSON.
    std::string rows;
    for (int type = 1; type <= 8; ++type) {
        rows += std::string(rows.empty() ? "" : ", ") + R"({"upgradeCardType": )" + std::to_string(type) +
                R"(, "evolveTomeCost": 3, "evolveCoinCost": 500, "upgradeCardRequirementPerLevel": [2, 4, 8],
                    "upgradeCoinRequirementPerLevel": [100, 250, 500]})";
    }
    return R"({"$type": "SpellUpgradesRemoteConfig", "remoteConfigKey": "spell_upgrades_test", "defaultProperties":
        {"enabledEvolveCoinCost": true, "enabledUpgradeCoinCost": true, "properties": [)" + rows + "]}}";
}

// The shipped panel over the test card table, two bosses beaten; signals and analytics are noted in
// `journal` in the order they come.
class SpellInfo : public testing_support::LoadoutFixture {
protected:
    void SetUp() override {
        spellUpgradesPath = UpgradesPath;
        LoadoutFixture::SetUp();
        content.write(UpgradesPath, upgradesDocument());
        content.copyShipped("Factory");
        testing_support::writeFile(content.root() / "UI" / "SpellInfoPanel.json",
                                   testing_support::readFile(std::filesystem::path(HEXRING_CONTENT_DIR) / "UI" / "SpellInfoPanel.json"));
        // Two beaten bosses open the upgrade area. With one it shows "off", as the OneBossBeaten
        // case below checks.
        e().preferences().setInt(PlayerPrefsKeys::SuccessLevelCountInt, 2);
        economy = &engine::GameObject::create("Economy").addComponent<hexring::EconomyManager>();
        // The two icons get different names, so a test can tell which one the panel chose.
        card(Fire0)->evolvedAffectorIcon = "icons/fire_evolved";
        card(Fire0)->evolvedAffectorIconDisabled = "icons/fire_evolved_disabled";

        SpellSignals::ShowSpellInfo.add(engine::Delegate<void(hexring::SpellAffectorDataBaseSo&)>::callable(
            this, [this](hexring::SpellAffectorDataBaseSo& spell) { journal.push_back("ShowSpellInfo " + spell.affectorName); }));
        SpellSignals::OnSpellUpgraded.add(
            engine::Delegate<void()>::callable(this, [this] { journal.push_back("OnSpellUpgraded"); }));
        hexring::OsprelSignals::OsprelEvent.add(
            engine::Delegate<void(const std::string&, const std::vector<hexring::CustomParams>&)>::callable(
                this, [this](const std::string& type, const std::vector<hexring::CustomParams>& parameters) {
                    journal.push_back(testing_support::analyticsLine(type, parameters));
                }));
        hexring::OsprelSignals::Transaction.add(
            engine::Delegate<void(const std::string&, std::int64_t, std::int64_t, const std::string&)>::callable(
                this, [this](const std::string& type, std::int64_t amount, std::int64_t, const std::string& source) {
                    // The third argument is left out on purpose; an entry reads type, signed
                    // amount and source, as in "money -100 spell_upgrade".
                    journal.push_back(type + " " + std::to_string(amount) + " " + source);
                }));
    }

    // Builds the panel at first use and hands out the same one afterwards, so a test can prepare
    // cards and prices before it exists.
    SpellbookInfoHolder& panel() {
        if (!_panel) {
            const auto* document = e().resources().load<engine::Template>("UI/SpellInfoPanel");
            // EXPECT is used because the ASSERT macros return without a value, which a function
            // returning a reference cannot do.
            EXPECT_NE(document, nullptr);
            _panel = engine::ObjectDocument::instantiate(document->document()).getComponent<SpellbookInfoHolder>();
            EXPECT_NE(_panel, nullptr);
        }
        return *_panel;
    }
    // Opens the panel on a spell as a tap on its inventory card does.
    SpellbookInfoHolder& show(int id) {
        // The panel must exist before the signal is raised, since it opens by listening to it.
        SpellbookInfoHolder& info = panel();
        SpellSignals::ShowSpellInfo.raise(*card(id));
        // Drops the entry for the opening itself, so the journal afterwards holds what the test's
        // own presses caused.
        journal.clear();
        return info;
    }

public:
    // A reference to the loaded price data: changes made through it apply without loading the
    // document again, and the panel shows them when it is next drawn.
    hexring::SpellUpgradeProperties& prices() { return data().spellUpgrades.get()->defaultProperties; }
    hexring::SpellUpgradeProperty& fire() { return prices().properties.front(); }

    // Sets the saved count and the shown one together. They are separate values, and setting one
    // alone would start a test with balances that disagree.
    void cards(int count, UpgradeCardType type = UpgradeCardType::CARD_FIRE) {
        e().preferences().setInt(PlayerPrefsKeys::CardCurrency(type), count);
        CardCurrencyManager::CardCurrencyValues()[static_cast<std::size_t>(type)] = count;
    }
    void tomes(int count) {
        e().preferences().setInt(PlayerPrefsKeys::TomeCurrencyCountInt, count);
        TomeCurrencyManager::CurrentTome() = count;
    }
    // Writes the saved money and the manager's own figure, for the same reason as with the cards.
    void coins(std::int64_t count) {
        hexring::EconomyManager::SetMoneyPrefs(count);
        economy->money = count;
    }
    // What the player holds: shown cards, tomes and coins, then the saved ones.
    std::vector<std::int64_t> balances() {
        // The order is cards, tomes, coins, shown and then saved. Spending 2 of 5 cards and 3 of 4
        // tomes with no coins gives {3, 1, 0, 3, 1, 0}; a purchase that updated one side only
        // would break the pattern.
        return {CardCurrencyManager::CardCount(UpgradeCardType::CARD_FIRE), TomeCurrencyManager::CurrentTome(), economy->money,
                CardCurrencyManager::CardCountPlayerPrefs(UpgradeCardType::CARD_FIRE), TomeCurrencyManager::CurrentTomeCount(),
                hexring::EconomyManager::GetSavedMoney()};
    }
    hexring::SpellSave progress(int id = Fire0) { return data().GetSpellSave(card(id)); }
    // Levels are stored from zero, while the panel prints one more: level 1 shows as "2".
    void level(int to, bool evolved = false) { setProgress(Fire0, to, evolved); }
    void bosses(int beaten) { e().preferences().setInt(PlayerPrefsKeys::SuccessLevelCountInt, beaten); }

protected:

    // Names a toggle's state by the first object of each list. The disabled list is asked first
    // and wins if several are visible.
    static std::string look(const engine::Ref<ObjectToggle>& toggle) {
        const auto shown = [](const std::vector<engine::Ref<engine::GameObject>>& objects) {
            return !objects.empty() && objects.front()->activeSelf();
        };
        if (shown(toggle->disableObjects)) return "disabled";
        if (shown(toggle->activeObjects)) return "on";
        if (shown(toggle->deactiveObjects)) return "off";
        return "none shown";
    }
    static std::string text(const engine::Ref<engine::Text>& label) { return label->text(); }
    static bool shown(const engine::Ref<engine::Text>& label) { return label->gameObject().activeSelf(); }
    // Invokes the button's click event directly, so the handlers wired up in the panel's document
    // are run as well.
    static void click(engine::GameObject& object) { object.getComponent<engine::Button>()->onClick().invoke(); }
    // The notices floating over the screen.
    std::vector<engine::Text*> notices() {
        std::vector<engine::Text*> found;
        for (auto* label : e().world().findObjectsOfType<engine::Text>()) {
            // Notices are recognised by the start of their text; one worded differently would not
            // be counted.
            if (label->text().rfind("NOT ENOUGH", 0) == 0) found.push_back(label);
        }
        return found;
    }

    hexring::EconomyManager* economy = nullptr;
    std::vector<std::string> journal;

private:
    SpellbookInfoHolder* _panel = nullptr;
};

// Walks through one card of each kind and expects both the glow and the popup to take the colour
// and sprite of the template with the matching id.
TEST_F(SpellInfo, EachKindOfCardRestylesTheGlowAndTheFrameWithItsTemplate) {
    const struct {
        int id;
        const char* templateId;
    } kinds[] = {{Fire0, "Fire"}, {Water0, "Water"}, {Empty, "None"},          {Dual0, "dual"},
                 {Diagonal0, "diagonal"}, {Ricochet0, "ricochet"}, {IceShard0, "iceShard"}, {Evolve0, "other"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.templateId);
        EXPECT_EQ(SpellbookInfoHolder::TemplateIdOf(*card(kind.id)), kind.templateId);
        SpellbookInfoHolder& info = show(kind.id);
        for (const auto* selector : {&info.glow, &info.popup}) {
            const auto& templates = (*selector)->templates;
            const auto chosen = std::find_if(templates.begin(), templates.end(),
                                             [&](const hexring::ImageTemplate& t) { return t.id == kind.templateId; });
            // ASSERT stops the test here, because the lines below dereference the iterator.
            ASSERT_NE(chosen, templates.end());
            EXPECT_EQ((*selector)->image->color(), chosen->color);
            EXPECT_EQ((*selector)->image->sprite(), chosen->sprite);
        }
    }
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "template"), 0u);
}

// What the panel shows of the fire spell; level 0, 2 cards, 1 tome and 1000 coins unless a case says otherwise.
struct Shown {
    const char* name;
    // Runs after the default balances are set and before the panel opens, so a case states only
    // what differs.
    std::function<void(SpellInfo&)> set;
    const char* upgradeArea;
    // Follows the card count alone: it is "on" where the count reaches the need, even when the
    // area around it is "off" or "disabled".
    const char* upgradeButton;
    const char* cardCount;
    // The share of the needed cards, held at 1: 50 of 8 fills the bar and does not go beyond it.
    float cardBar;
    const char* level;
    // "on" when the tomes reach the price, "off" when they fall short, and "disabled" once the
    // spell has evolved, however many tomes there are.
    const char* evolveArea;
    const char* tomeCount;
    float tomeBar;
};

void PrintTo(const Shown& c, std::ostream* os) { *os << c.name; }

class SpellInfoShows : public SpellInfo, public testing::WithParamInterface<Shown> {};

TEST_P(SpellInfoShows, AreasCountsAndBars) {
    const Shown& c = GetParam();
    cards(2);
    tomes(1);
    coins(1000);
    c.set(*this);
    SpellbookInfoHolder& info = show(Fire0);
    EXPECT_TRUE(info.gameObject().activeSelf());
    EXPECT_EQ(look(info.upgradeHolder), c.upgradeArea);
    EXPECT_EQ(look(info.upgradeTextHolder), c.upgradeButton);
    // The string is built so that the text is compared; two C strings would compare their
    // addresses.
    EXPECT_EQ(info.upgradeTextHolder->getComponent<engine::Button>()->interactable(), std::string(c.upgradeButton) == "on");
    EXPECT_EQ(text(info.txtCardCount), c.cardCount);
    EXPECT_FLOAT_EQ(info.upgradeCardCountSlider->value(), c.cardBar);
    EXPECT_EQ(text(info.txtLevel), c.level);
    EXPECT_EQ(look(info.evolveHolder), c.evolveArea);
    EXPECT_EQ(text(info.txtTomeCount), c.tomeCount);
    // The passive label and slider repeat the active ones and have to show the same figures in
    // every state.
    EXPECT_EQ(text(info.txtTomeCountPassive), c.tomeCount);
    EXPECT_FLOAT_EQ(info.evolveTomeCountSlider->value(), c.tomeBar);
    EXPECT_FLOAT_EQ(info.passiveSlider->value(), c.tomeBar);
    EXPECT_EQ(text(info.txtHeader), "Fire0");
}

// The level picks the price: level 1 reads the second of 2, 4, 8, so two cards show "2/4" and half
// a bar. With {3} as the whole list, level 1 reads the last entry and shows "2/3". An empty card
// list disables the area, an empty coin list does so only while coins count, and a price of 0
// gives "0/0" with a full bar instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpellInfoShows,
    testing::Values(
        Shown{"EnoughCards", [](SpellInfo&) {}, "on", "on", "2/2", 1.0f, "1", "off", "1/3", 1.0f / 3},
        Shown{"ShortOfCardsEnoughTomes", [](SpellInfo& t) { t.cards(1), t.tomes(3); }, "on", "off", "1/2", 0.5f, "1", "on", "3/3", 1.0f},
        Shown{"NextLevel", [](SpellInfo& t) { t.level(1); }, "on", "off", "2/4", 0.5f, "2", "off", "1/3", 1.0f / 3},
        Shown{"TopLevel", [](SpellInfo& t) { t.level(2), t.cards(50); }, "disabled", "on", "50/8", 1.0f, "3", "off", "1/3", 1.0f / 3},
        Shown{"Evolved", [](SpellInfo& t) { t.level(0, true), t.tomes(9); }, "on", "on", "2/2", 1.0f, "1", "disabled", "9/3", 1.0f},
        Shown{"OneBossBeaten", [](SpellInfo& t) { t.bosses(1), t.cards(50); }, "off", "on", "50/2", 1.0f, "1", "off", "1/3", 1.0f / 3},
        Shown{"PricesEndBeforeTheLevel",
              [](SpellInfo& t) { t.level(1), t.fire().upgradeCardRequirementPerLevel = {3}, t.fire().upgradeCoinRequirementPerLevel = {7}; },
              "on", "off", "2/3", 2.0f / 3, "2", "off", "1/3", 1.0f / 3},
        Shown{"NoCardPrices", [](SpellInfo& t) { t.fire().upgradeCardRequirementPerLevel.clear(); }, "disabled", "on", "2/0", 1.0f, "1",
              "off", "1/3", 1.0f / 3},
        Shown{"NoCoinPricesWhileCoinsCount", [](SpellInfo& t) { t.fire().upgradeCoinRequirementPerLevel.clear(); }, "disabled", "on", "2/2",
              1.0f, "1", "off", "1/3", 1.0f / 3},
        Shown{"NoCoinPricesWhileCoinsDoNotCount",
              [](SpellInfo& t) { t.fire().upgradeCoinRequirementPerLevel.clear(), t.prices().enabledUpgradeCoinCost = false; }, "on", "on",
              "2/2", 1.0f, "1", "off", "1/3", 1.0f / 3},
        Shown{"FreeOfCharge",
              [](SpellInfo& t) { t.cards(0), t.tomes(0), t.fire().upgradeCardRequirementPerLevel = {0}, t.fire().evolveTomeCost = 0; }, "on",
              "on", "0/0", 1.0f, "1", "on", "0/0", 1.0f}),
    [](const testing::TestParamInfo<Shown>& info) { return std::string(info.param.name); });

// An upgrade costs 100 and an evolution 500, so a balance of 300 turns just the evolve price red
// and 99 turns both. With the switches off the labels are hidden, but their text and colour are
// still set.
TEST_F(SpellInfo, CoinPricesShowWhileSwitchedOnInRedBelowTheBalance) {
    const struct {
        bool switchedOn;
        std::int64_t balance;
        bool shown;
        engine::Color upgradeColour, evolveColour;
    } cases[] = {
        {true, 1000, true, engine::Color::white(), engine::Color::white()},
        {true, 300, true, engine::Color::white(), {1, 0, 0, 1}},
        {true, 99, true, {1, 0, 0, 1}, {1, 0, 0, 1}},
        {false, 99, false, {1, 0, 0, 1}, {1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.switchedOn) + " " + std::to_string(c.balance));
        prices().enabledUpgradeCoinCost = c.switchedOn;
        prices().enabledEvolveCoinCost = c.switchedOn;
        coins(c.balance);
        SpellbookInfoHolder& info = show(Fire0);
        EXPECT_EQ(text(info.txtUpgradeCostCoin), "<sprite name=\"coin\">100");
        EXPECT_EQ(text(info.txtUpgradeCostCoinDisabled), "<sprite name=\"coin\">100");
        EXPECT_EQ(text(info.txtEvolveCostCoin), "<sprite name=\"coin\">500");
        EXPECT_EQ(shown(info.txtUpgradeCostCoin), c.shown);
        EXPECT_EQ(shown(info.txtUpgradeCostCoinDisabled), c.shown);
        EXPECT_EQ(shown(info.txtEvolveCostCoin), c.shown);
        EXPECT_EQ(info.txtUpgradeCostCoin->color(), c.upgradeColour);
        EXPECT_EQ(info.txtEvolveCostCoin->color(), c.evolveColour);
    }
}

TEST_F(SpellInfo, ShowsTheSpellsNamesDescriptionsAndEvolvedIcon) {
    card(Fire0)->description = "Burns.";
    card(Fire0)->evolvedSpellName = "Inferno";
    card(Fire0)->evolvedSpellDescription = "Burns more.";
    card(Fire0)->orbIcon = "icons/orb_fire";
    SpellbookInfoHolder& info = show(Fire0);
    EXPECT_EQ(text(info.txtDescription), "Burns.");
    EXPECT_TRUE(shown(info.txtDescription));
    // The picture stays hidden while the card has a written description.
    EXPECT_FALSE(info.imgDescription->gameObject().activeSelf());
    EXPECT_EQ(text(info.txtEvolvedName), "Inferno");
    EXPECT_EQ(text(info.txtEvolvedDescription), "Burns more.");
    EXPECT_EQ(info.orbRender->sprite(), "icons/orb_fire");
    EXPECT_EQ(info.imgEvolveIcon->sprite(), "icons/fire_evolved_disabled");

    // A description made of white space counts as none, so its label is hidden.
    card(Fire0)->description = " \n";
    level(0, true);
    // Redraws from the card and the saved progress without a new signal; until then the panel
    // would keep the old text and icon.
    info.RefreshUI();
    EXPECT_FALSE(shown(info.txtDescription));
    EXPECT_EQ(info.imgEvolveIcon->sprite(), "icons/fire_evolved");
}

TEST_F(SpellInfo, UpgradingWithExactlyTheCardsLeavesNoneAndShowsTheNextLevel) {
    cards(2);
    coins(100);
    SpellbookInfoHolder& info = show(Fire0);
    // Goes through the button in the shipped document, so the test also covers its wiring to the
    // upgrade handler.
    click(testing_support::descendant(info.gameObject(), "Panel/Upgrade/Ready/Button"));

    EXPECT_EQ(balances(), (std::vector<std::int64_t>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(progress().level, 1);
    // Looks into the saved text as well, because progress() alone would not show that the level
    // was written.
    EXPECT_NE(saveText().find("\"level\": 1"), std::string::npos) << saveText();
    // Coins go first, then cards, then the panel reopens on the next level's card. Analytics come
    // last and name the base card Fire0 with the new level, not Fire1.
    EXPECT_EQ(journal, (std::vector<std::string>{"money -100 spell_upgrade", "cardCARD_FIRE -2 spell_upgrade", "ShowSpellInfo Fire1",
                                                 "OnSpellUpgraded", "spell_upgrade(spell_name=Fire0, spell_level=1)"}));
    EXPECT_EQ(info.currentSpell.get(), card(Fire1));
    EXPECT_EQ(text(info.txtLevel), "2");
    // The cards were spent before the panel was drawn again, so it shows none left against the
    // second price of 4.
    EXPECT_EQ(text(info.txtCardCount), "0/4");
    EXPECT_EQ(text(info.txtUpgradeCostCoin), "<sprite name=\"coin\">250");
    EXPECT_EQ(look(info.upgradeTextHolder), "off");
    EXPECT_TRUE(notices().empty());
}

TEST_F(SpellInfo, WithTheCoinSwitchesOffOnlyCardsAndTomesAreSpent) {
    prices().enabledUpgradeCoinCost = false;
    prices().enabledEvolveCoinCost = false;
    cards(5);
    tomes(4);
    coins(0);
    SpellbookInfoHolder& info = show(Fire0);
    EXPECT_FALSE(shown(info.txtUpgradeCostCoin));
    EXPECT_FALSE(shown(info.txtEvolveCostCoin));
    // The two presses build on each other: the upgrade moves the panel to Fire1, and the evolution
    // then applies to that card.
    info.ButtonUpgrade();
    info.ButtonEvolve();
    EXPECT_EQ(balances(), (std::vector<std::int64_t>{3, 1, 0, 3, 1, 0}));
    // Progress is kept under the base card's id, so both the new level and the evolution are found
    // under Fire0 although the panel shows Fire1.
    EXPECT_EQ(progress(), (hexring::SpellSave{Fire0, true, 1}));
    // No money entry appears. The evolution redraws the panel before the tomes are taken, whereas
    // the upgrade takes its cards before the redraw.
    EXPECT_EQ(journal, (std::vector<std::string>{"cardCARD_FIRE -2 spell_upgrade", "ShowSpellInfo Fire1", "OnSpellUpgraded",
                                                 "spell_upgrade(spell_name=Fire0, spell_level=1)", "ShowSpellInfo Fire1",
                                                 "tome -3 spell_evolve", "spell_evolve(spell_name=Fire0)"}));
}

TEST_F(SpellInfo, EvolvingRedrawsBeforeTheTomesGoSoThePanelKeepsTheOldTomeFigures) {
    tomes(3);
    coins(500);
    SpellbookInfoHolder& info = show(Fire0);
    // ASSERT, since pressing a button whose area is not ready would say nothing about evolving.
    ASSERT_EQ(look(info.evolveHolder), "on");
    click(testing_support::descendant(info.gameObject(), "Panel/Evolve/Ready/Button"));

    EXPECT_EQ(journal, (std::vector<std::string>{"money -500 spell_evolve", "ShowSpellInfo Fire0", "tome -3 spell_evolve",
                                                 "spell_evolve(spell_name=Fire0)"}));
    EXPECT_TRUE(progress().isEvolved);
    EXPECT_NE(saveText().find("\"isEvolved\": true"), std::string::npos) << saveText();
    EXPECT_EQ(TomeCurrencyManager::CurrentTome(), 0);
    // The balance is already 0, but the label was drawn before the tomes were taken and still
    // reads "3/3".
    EXPECT_EQ(text(info.txtTomeCount), "3/3");
    EXPECT_EQ(look(info.evolveHolder), "disabled");
    EXPECT_EQ(info.imgEvolveIcon->sprite(), "icons/fire_evolved");
    // A redraw brings the label in line with the balance.
    info.RefreshUI();
    EXPECT_EQ(text(info.txtTomeCount), "0/3");
}

// Each button against a balance one short; nothing may change but the notice.
struct Refusal {
    const char* name;
    // Pointer to the handler under test, so one test body serves both buttons.
    void (SpellbookInfoHolder::*press)();
    int cards, tomes;
    std::int64_t coins;
    const char* notice;
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class SpellInfoRefuses : public SpellInfo, public testing::WithParamInterface<Refusal> {};

TEST_P(SpellInfoRefuses, WithACentredRedNoticeAndChangesNothing) {
    const Refusal& c = GetParam();
    cards(c.cards);
    tomes(c.tomes);
    coins(c.coins);
    SpellbookInfoHolder& info = show(Fire0);
    // Taken after the panel has opened, so the comparison covers the press alone.
    const std::vector<std::int64_t> before = balances();
    (info.*c.press)();
    EXPECT_EQ(balances(), before);
    EXPECT_EQ(progress(), (hexring::SpellSave{Fire0, false, 0}));
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty journal.
    EXPECT_TRUE(journal.empty()) << journal.front();
    const auto shownNotices = notices();
    // Exactly one notice is required, and ASSERT guards the front() calls below.
    ASSERT_EQ(shownNotices.size(), 1u);
    EXPECT_EQ(shownNotices.front()->text(), c.notice);
    EXPECT_EQ(shownNotices.front()->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(shownNotices.front()->fontSize(), 50.0f);
}

// The balance under test is one short and the others suffice: 1 card of 2, 99 coins of 100, 2
// tomes of 3, 499 coins of 500.
INSTANTIATE_TEST_SUITE_P(Cases, SpellInfoRefuses,
                         testing::Values(Refusal{"UpgradeShortOfCards", &SpellbookInfoHolder::ButtonUpgrade, 1, 9, 9999, "NOT ENOUGH CARD"},
                                         Refusal{"UpgradeShortOfCoins", &SpellbookInfoHolder::ButtonUpgrade, 2, 9, 99, "NOT ENOUGH COIN"},
                                         Refusal{"EvolveShortOfTomes", &SpellbookInfoHolder::ButtonEvolve, 9, 2, 9999, "NOT ENOUGH TOME"},
                                         Refusal{"EvolveShortOfCoins", &SpellbookInfoHolder::ButtonEvolve, 9, 3, 499, "NOT ENOUGH COIN"}),
                         [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(SpellInfo, AFailedWriteTakesTheChangeBackSpendsNothingAndRaisesNothing) {
    // Both buttons run in one test. Balances are set and the panel is shown again for each pass,
    // so the second does not depend on the first.
    for (auto press : {&SpellbookInfoHolder::ButtonUpgrade, &SpellbookInfoHolder::ButtonEvolve}) {
        cards(9);
        tomes(9);
        coins(9999);
        SpellbookInfoHolder& info = show(Fire0);
        // The loadout has loaded; its file's place is taken by a folder.
        std::filesystem::remove(saveFile());
        // A folder at the save path makes the write fail. In the second pass the remove call above
        // deletes the empty folder left by the first, and it is made again.
        std::filesystem::create_directories(saveFile());
        // Empties the log so that the counts of 1 below hold for each pass.
        engine::Log::clear();
        (info.*press)();
        EXPECT_EQ(balances(), (std::vector<std::int64_t>{9, 9, 9999, 9, 9, 9999}));
        // The change is made in memory before the write, so it has to be undone when the write
        // fails; otherwise the player would keep a level that was not paid for.
        EXPECT_EQ(progress(), (hexring::SpellSave{Fire0, false, 0}));
        EXPECT_TRUE(journal.empty()) << journal.front();
        EXPECT_EQ(engine::Log::count(LogLevel::Error, "cannot be saved"), 1u);
        EXPECT_EQ(engine::Log::count(LogLevel::Error, "nothing is spent"), 1u);
    }
}

TEST_F(SpellInfo, AtTheTopLevelTheUpgradeButtonDoesNothing) {
    // Level 2 is the last one, shown as "3" on the panel.
    level(2);
    cards(50);
    coins(9999);
    SpellbookInfoHolder& info = show(Fire0);
    info.ButtonUpgrade();
    EXPECT_EQ(progress().level, 2);
    EXPECT_EQ(balances(), (std::vector<std::int64_t>{50, 0, 9999, 50, 0, 9999}));
    EXPECT_TRUE(journal.empty());
    // The player gets no notice at the top level; the refusal leaves just a warning in the log.
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(engine::Log::count(LogLevel::Warning, "top level"), 1u);
}

TEST_F(SpellInfo, PricesPastTheirListReadTheLastAndAnEmptyListSellsNothing) {
    cards(9);
    coins(9999);
    level(1);
    // Lists of one entry while the level is 1, so the index lies one past the end.
    fire().upgradeCardRequirementPerLevel = {3};
    fire().upgradeCoinRequirementPerLevel = {7};
    SpellbookInfoHolder& info = show(Fire0);
    info.ButtonUpgrade();
    EXPECT_EQ(progress().level, 2);
    // The single entries are charged: 9 - 3 = 6 cards and 9999 - 7 = 9992 coins.
    EXPECT_EQ(balances(), (std::vector<std::int64_t>{6, 0, 9992, 6, 0, 9992}));
    // At least one, not an exact count, as drawing the panel may read the prices too.
    EXPECT_GE(engine::Log::count(LogLevel::Warning, "the last is read"), 1u);

    level(0);
    fire().upgradeCardRequirementPerLevel.clear();
    journal.clear();
    // Unlike a level past the end, an empty list has no last price to fall back on, so the press
    // is refused with an error and the level stays at 0.
    info.ButtonUpgrade();
    EXPECT_EQ(progress().level, 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_GE(engine::Log::count(LogLevel::Error, "no card prices"), 1u);
}

TEST_F(SpellInfo, HidesAtCreationOpensOnTheSignalAndTheCloseButtonHidesIt) {
    SpellbookInfoHolder& info = panel();
    // The panel hides itself when created but keeps listening, which is why the signal below can
    // open it.
    EXPECT_FALSE(info.gameObject().activeSelf());
    SpellSignals::ShowSpellInfo.raise(*card(Water0));
    EXPECT_TRUE(info.gameObject().activeSelf());
    EXPECT_EQ(text(info.txtHeader), "Water0");
    click(testing_support::descendant(info.gameObject(), "Panel/Close"));
    EXPECT_FALSE(info.gameObject().activeSelf());

    // After this the signal must no longer reach the panel. Raising it again would otherwise call
    // into a destroyed object, which the check for logged exceptions is there to notice.
    e().destroyImmediate(info.gameObject());
    SpellSignals::ShowSpellInfo.raise(*card(Fire0));
    EXPECT_EQ(engine::Log::count(LogLevel::Exception), 0u);
}

}  // namespace
