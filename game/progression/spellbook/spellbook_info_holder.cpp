/*
 * Fills the panel for the spell in currentSpell and carries out its two purchases. The
 * ShowSpellInfo signal stores the spell, redraws everything from the loadout, the wallets and the
 * price row, and then shows the panel. Both buttons keep one order: read the prices, compare the
 * balances, change the saved entry, save, then pay and signal. The signal raised after a purchase
 * comes back to the same handler, so a purchase is drawn by the same path as an opening. Level and
 * evolved state are kept under the spell's base card, whichever level's card is shown.
 */
#include "game/progression/spellbook/spellbook_info_holder.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/color.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "engine/ui/button.h"
#include "game/foundation/config/assets/spell_upgrades_remote_config.h"
#include "game/foundation/data/enum_names.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_affector_element_data_so.h"
#include "game/foundation/spells/spell_affector_ice_shard_so.h"
#include "game/foundation/spells/spell_affector_ricochet_data_so.h"
#include "game/foundation/spells/spell_affector_shot_pattern_data_so.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/progression/wallets/card_currency_manager.h"
#include "game/progression/wallets/centre_notice.h"
#include "game/progression/wallets/economy_manager.h"
#include "game/progression/wallets/tome_currency_manager.h"
#include "game/run/bound_calls.h"

namespace hexring {
namespace {

const engine::ComponentType<SpellbookInfoHolder> componentType("SpellbookInfoHolder");

const BoundCalls::Method<SpellbookInfoHolder, &SpellbookInfoHolder::ButtonUpgrade> upgradeCall(
    "SpellbookInfoHolder.ButtonUpgrade");
const BoundCalls::Method<SpellbookInfoHolder, &SpellbookInfoHolder::ButtonEvolve> evolveCall(
    "SpellbookInfoHolder.ButtonEvolve");

using SpellHandler = engine::Delegate<void(SpellAffectorDataBaseSo&)>;

constexpr engine::Color Red{1, 0, 0, 1};

// One spell's prices, read once from its kind's row.
struct Prices {
    int evolveTomeCost = 0;
    std::int64_t evolveCoinCost = 0;
    // Both lists are indexed by the saved level, which starts at 0: entry 0 is the price of the
    // first upgrade.
    std::vector<int> cards;
    std::vector<std::int64_t> coins;
};

// A kind the spell upgrades lack has no prices: logged, and nothing about it can be bought.
std::optional<Prices> PricesOf(const SpellAffectorDataBaseSo& spell) {
    // Any of the four getters may throw for a missing row, so they are read together and the
    // result is either complete or absent.
    try {
        return Prices{spell.EvolveTomeCost(), spell.EvolveCoinCost(), spell.UpgradeCardRequirementPerLevel(),
                      spell.UpgradeCoinRequirementPerLevel()};
    } catch (const std::out_of_range& e) {
        engine::Log::error("The spell " + spell.affectorName + " has no upgrade prices: " + e.what());
        return std::nullopt;
    }
}

// The price of upgrading from `level`. Past the list's end the last price holds; an empty list
// sells nothing (logged).
template <class T>
std::optional<T> PriceAt(const std::vector<T>& prices, int level, const char* what, const std::string& spell) {
    if (prices.empty()) {
        engine::Log::error("The spell " + spell + " has no " + what + " prices per level; it is not upgraded");
        return std::nullopt;
    }
    // Tested before the cast below, because a negative level turned into an unsigned number would
    // be huge and pick the last price instead of the first. With prices 5, 10 and 20, level 1
    // gives 10, level -1 gives 5 and level 7 gives 20.
    if (level < 0) {
        engine::Log::error("The spell " + spell + " is saved at level " + std::to_string(level) + "; its " + what +
                           " price of level 0 is read");
        return prices.front();
    }
    if (static_cast<std::size_t>(level) >= prices.size()) {
        engine::Log::warning("The spell " + spell + " has " + std::to_string(prices.size()) + " " + what +
                             " prices, none for level " + std::to_string(level) + "; the last is read");
        return prices.back();
    }
    return prices[static_cast<std::size_t>(level)];
}

// A price of 0 is reached at once.
float Fraction(std::int64_t held, std::int64_t price) {
    // Also keeps the division away from zero. The result is not capped: 15 held for a price of 10
    // gives 1.5. Dividing as double keeps large coin amounts more exact than float would.
    return price <= 0 ? 1.0f : static_cast<float>(static_cast<double>(held) / static_cast<double>(price));
}

std::string CoinPrice(std::int64_t price) { return SpellbookInfoHolder::CoinPricePrefix + std::to_string(price); }
std::string Progress(std::int64_t held, std::int64_t price) { return std::to_string(held) + "/" + std::to_string(price); }

// Without an upgrades asset the switches take their default values.
SpellUpgradeProperties Switches(const SpellDataSo& data) {
    const SpellUpgradesRemoteConfig* upgrades = data.spellUpgrades.get();
    return upgrades ? upgrades->RemoteProperties() : SpellUpgradeProperties{};
}

// Without an economy manager the balance is 0, so any price above 0 counts as out of reach.
std::int64_t CoinBalance() {
    const EconomyManager* economy = EconomyManager::Instance();
    return economy ? economy->money : 0;
}

// Empty text is blank too, as the loop then finds nothing to object to.
bool Blank(const std::string& text) {
    for (char c : text) {
        // The cast is required: isspace has undefined behaviour for a negative char, which bytes
        // of non-ASCII text can be.
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

void Notice(const char* text) { CentreNotice::Show(text, SpellbookInfoHolder::NoticeFontSize); }

// This setter and those after it do nothing when the reference resolves to no object, so a panel
// lacking one label still fills the rest.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->setText(text);
}
void SetShown(const engine::Ref<engine::Text>& label, bool shown) {
    if (engine::Text* t = label.get()) t->gameObject().setActive(shown);
}
void SetColour(const engine::Ref<engine::Text>& label, engine::Color colour) {
    if (engine::Text* t = label.get()) t->setColor(colour);
}
void SetValue(const engine::Ref<engine::Slider>& slider, float value) {
    if (engine::Slider* s = slider.get()) s->setValue(value);
}
void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (engine::Image* i = image.get()) i->setSprite(sprite);
}
void Toggle(const engine::Ref<ObjectToggle>& toggle, bool on) {
    if (ObjectToggle* t = toggle.get()) t->SetToggle(on);
}
void Disable(const engine::Ref<ObjectToggle>& toggle) {
    if (ObjectToggle* t = toggle.get()) t->Disable();
}
// A missing template leaves the image as it was; the content check names it.
void Restyle(const engine::Ref<ImageTemplateSelector>& selector, const std::string& id) {
    ImageTemplateSelector* s = selector.get();
    if (!s) return;
    try {
        s->SetTemplate(id);
    } catch (const std::out_of_range& e) {
        engine::Log::error("The spell info image " + s->gameObject().name() + " has no template \"" + id + "\": " + e.what());
    }
}

}  // namespace

// The first matching cast decides, so a new kind needs its own test before the final "other". Each
// pattern type except Diagonal counts as "dual". The content check collects the ids from here, so
// a new id also needs a template in both selectors.
std::string SpellbookInfoHolder::TemplateIdOf(const SpellAffectorDataBaseSo& card) {
    if (const auto* element = dynamic_cast<const SpellAffectorElementDataSo*>(&card)) return EnumText(element->element);
    if (const auto* pattern = dynamic_cast<const SpellAffectorShotPatternDataSo*>(&card))
        return pattern->shotPatternType == ShotPatternType::Diagonal ? "diagonal" : "dual";
    if (dynamic_cast<const SpellAffectorRicochetDataSo*>(&card)) return "ricochet";
    if (dynamic_cast<const SpellAffectorIceShardSo*>(&card)) return "iceShard";
    return "other";
}

void SpellbookInfoHolder::awake() {
    // Subscribed before the panel hides itself, since this signal is what brings it back.
    SpellSignals::ShowSpellInfo.add(SpellHandler::bind<&SpellbookInfoHolder::ShowSpellInfo>(*this));
    gameObject().setActive(false);
}

void SpellbookInfoHolder::onDestroy() {
    SpellSignals::ShowSpellInfo.remove(SpellHandler::bind<&SpellbookInfoHolder::ShowSpellInfo>(*this));
}

void SpellbookInfoHolder::ShowSpellInfo(SpellAffectorDataBaseSo& spell) {
    currentSpell = engine::Ref<SpellAffectorDataBaseSo>(spell);
    // Redrawn while still hidden on an opening, so the previous spell's details are not seen
    // first.
    RefreshUI();
    gameObject().setActive(true);
}

// Reads all state first, then writes it to the widgets. The two holders are first toggled by what
// the player has and are disabled at the end where no purchase is possible, so those later steps
// must stay last.
void SpellbookInfoHolder::RefreshUI() {
    SpellAffectorDataBaseSo* spell = currentSpell.get();
    SpellDataSo* data = ScriptableObjectManager::SpellData();
    if (!spell || !data) return;
    const SpellAffectorDataBaseSo& base = *spell->GetBaseAffector();
    // A copy, enough for drawing; the buttons write through the reference that the same call
    // returns.
    const SpellSave save = data->GetSpellSave(&base);
    const int level = save.level;
    const int cards = CardCurrencyManager::CardCount(base.upgradeCardType);
    const int tomes = TomeCurrencyManager::CurrentTome();
    const std::int64_t coins = CoinBalance();
    const SpellUpgradeProperties switches = Switches(*data);
    const std::optional<Prices> prices = PricesOf(*spell);
    // A spell without prices is drawn with zeros, and both holders are disabled further down.
    const Prices shown = prices.value_or(Prices{});
    const std::optional<int> cardPrice = prices ? PriceAt(shown.cards, level, "card", spell->affectorName) : std::nullopt;
    // The coin list only counts while coins are asked for; its price is written either way.
    const bool readCoins = prices && (switches.enabledUpgradeCoinCost || !shown.coins.empty());
    const std::optional<std::int64_t> coinPrice =
        readCoins ? PriceAt(shown.coins, level, "coin", spell->affectorName) : std::nullopt;
    // A missing price becomes 0, which makes the card count look sufficient and the slider full.
    // Only the "priced" test below keeps such a spell from being offered.
    const int req = cardPrice.value_or(0);
    const std::int64_t upgradeCoins = coinPrice.value_or(0);

    Toggle(evolveHolder, tomes >= shown.evolveTomeCost);
    // The upgrade side opens from a saved count of 2; a missing entry reads as 0.
    const int bossesBeaten = engine::Engine::current().preferences().getInt(PlayerPrefsKeys::SuccessLevelCountInt, 0);
    Toggle(upgradeHolder, bossesBeaten > 1);

    const std::string templateId = TemplateIdOf(*spell);
    Restyle(glow, templateId);
    Restyle(popup, templateId);
    SetSprite(orbRender, spell->orbIcon);

    SetText(txtEvolveCostCoin, CoinPrice(shown.evolveCoinCost));
    // Red marks a price above the balance. Text and colour are set even when the switch then hides
    // the label.
    SetColour(txtEvolveCostCoin, coins < shown.evolveCoinCost ? Red : engine::Color::white());
    SetShown(txtEvolveCostCoin, switches.enabledEvolveCoinCost);

    // The greyed button's copy of the price reads the same.
    for (const auto* label : {&txtUpgradeCostCoin, &txtUpgradeCostCoinDisabled}) {
        SetText(*label, CoinPrice(upgradeCoins));
        SetShown(*label, switches.enabledUpgradeCoinCost);
    }
    SetColour(txtUpgradeCostCoin, coins < upgradeCoins ? Red : engine::Color::white());

    SetText(txtEvolvedName, spell->evolvedSpellName);
    SetText(txtEvolvedDescription, spell->evolvedSpellDescription);
    // Saved levels start at 0 and shown ones at 1. The sum is made in 64 bits so the largest int
    // cannot overflow.
    SetText(txtLevel, std::to_string(std::int64_t{level} + 1));
    SetSprite(imgEvolveIcon, save.isEvolved ? spell->evolvedAffectorIcon : spell->evolvedAffectorIconDisabled);

    // With 3 cards held and a price of 10 this reads "3/10" and the slider stands at 0.3.
    SetText(txtCardCount, Progress(cards, req));
    SetValue(upgradeCardCountSlider, Fraction(cards, req));
    for (const auto* label : {&txtTomeCount, &txtTomeCountPassive}) SetText(*label, Progress(tomes, shown.evolveTomeCost));
    for (const auto* slider : {&evolveTomeCountSlider, &passiveSlider}) SetValue(*slider, Fraction(tomes, shown.evolveTomeCost));

    const bool enoughCards = cards >= req;
    Toggle(upgradeTextHolder, enoughCards);
    // The button follows the card count alone; a shortage of coins leaves it pressable, and
    // pressing it then shows the notice.
    if (ObjectToggle* holder = upgradeTextHolder.get()) {
        if (auto* button = holder->getComponent<engine::Button>()) button->setInteractable(enoughCards);
    }

    // A missing coin price matters only while coins are asked for.
    const bool priced = cardPrice && (!switches.enabledUpgradeCoinCost || coinPrice);
    // Covers the top level, where there is no next card, as well as a spell that cannot be priced.
    if (!spell->GetLevelAffector(level + 1) || !priced) Disable(upgradeHolder);
    // An evolved spell has nothing further to evolve into here, so the holder is disabled whatever
    // the tome count says.
    if (save.isEvolved || !prices) Disable(evolveHolder);

    SetText(txtHeader, spell->affectorName);
    if (engine::Image* image = imgDescription.get()) image->gameObject().setActive(false);
    // A blank description hides the label and leaves its old text in place, unseen.
    SetShown(txtDescription, !Blank(spell->description));
    if (!Blank(spell->description)) SetText(txtDescription, spell->description);
}

// Nothing is changed until every check has passed: a next level exists, the prices are known, and
// cards and then coins suffice. A shortage shows a notice; the other refusals are only logged.
void SpellbookInfoHolder::ButtonUpgrade() {
    engine::Log::info("ButtonUpgrade");
    SpellAffectorDataBaseSo* spell = currentSpell.get();
    SpellDataSo* data = ScriptableObjectManager::SpellData();
    if (!spell || !data) return;
    SpellAffectorDataBaseSo& base = *spell->GetBaseAffector();
    // Taken from the loadout and not from the shown card, so the price and the next card follow
    // what is saved.
    const int level = data->GetSpellSave(&base).level;
    SpellAffectorDataBaseSo* next = spell->GetLevelAffector(level + 1);
    if (!next) {
        engine::Log::warning("The spell " + base.affectorName + " is at its top level (" + std::to_string(level) +
                             "); there is no upgrade");
        return;
    }
    const std::optional<Prices> prices = PricesOf(base);
    const std::optional<int> cost = prices ? PriceAt(prices->cards, level, "card", base.affectorName) : std::nullopt;
    if (!cost) return;
    if (CardCurrencyManager::CardCount(base.upgradeCardType) < *cost) {
        Notice(NotEnoughCard);
        return;
    }
    const bool withCoins = Switches(*data).enabledUpgradeCoinCost;
    // Stays 0 while the switch is off, and the coin list is then not read at all, so an empty one
    // does not block the upgrade.
    std::int64_t coinCost = 0;
    if (withCoins) {
        const std::optional<std::int64_t> price = PriceAt(prices->coins, level, "coin", base.affectorName);
        if (!price) return;
        coinCost = *price;
        if (CoinBalance() < coinCost) {
            Notice(NotEnoughCoin);
            return;
        }
    }

    data->GetSpellSave(&base).level = level + 1;
    // The save comes before any payment, so a failed one needs only the old level put back in
    // memory.
    if (!data->TrySave()) {
        data->GetSpellSave(&base).level = level;
        engine::Log::error("The upgrade of " + base.affectorName + " is not saved; nothing is spent");
        return;
    }
    // Without an economy manager the balance was read as 0, so only a price of 0 or less can reach
    // this point unpaid.
    if (EconomyManager* economy = EconomyManager::Instance(); economy && withCoins) {
        economy->SpendMoney(coinCost, {}, "spell_upgrade");
    }
    // Spent before the panel is redrawn, so the new count is what it shows.
    CardCurrencyManager::SpendCard("spell_upgrade", base.upgradeCardType, *cost, {});
    // Hands over the next level's card, which becomes currentSpell. From level 2 the card of level
    // 3 is shown, and the label reads 4.
    SpellSignals::ShowSpellInfo.raise(*next);
    SpellSignals::OnSpellUpgraded.raise();
    // Reports the new saved level, counted from 0, so it is one less than the number on the panel.
    OsprelSignals::OsprelEvent.raise("spell_upgrade",
                                     {CustomParams("spell_name", base.affectorName), CustomParams("spell_level", level + 1)});
}

// Follows the upgrade's order, with tomes in place of cards and no level involved: a single flag
// of the saved entry is set.
void SpellbookInfoHolder::ButtonEvolve() {
    engine::Log::info("ButtonEvolve");
    SpellAffectorDataBaseSo* spell = currentSpell.get();
    SpellDataSo* data = ScriptableObjectManager::SpellData();
    if (!spell || !data) return;
    SpellAffectorDataBaseSo& base = *spell->GetBaseAffector();
    const std::optional<Prices> prices = PricesOf(*spell);
    if (!prices) return;
    const int tomeCost = prices->evolveTomeCost;
    if (TomeCurrencyManager::CurrentTome() < tomeCost) {
        Notice(NotEnoughTome);
        return;
    }
    const bool withCoins = Switches(*data).enabledEvolveCoinCost;
    // With the switch off the cost is 0 and the balance is not compared.
    const std::int64_t coinCost = withCoins ? prices->evolveCoinCost : 0;
    if (withCoins && CoinBalance() < coinCost) {
        Notice(NotEnoughCoin);
        return;
    }

    // Remembered so that a failed save restores the flag as it was, whichever value it had.
    const bool wasEvolved = data->GetSpellSave(&base).isEvolved;
    data->GetSpellSave(&base).isEvolved = true;
    if (!data->TrySave()) {
        data->GetSpellSave(&base).isEvolved = wasEvolved;
        engine::Log::error("The evolve of " + base.affectorName + " is not saved; nothing is spent");
        return;
    }
    if (EconomyManager* economy = EconomyManager::Instance(); economy && withCoins) {
        economy->SpendMoney(coinCost, {}, "spell_evolve");
    }
    // Redrawn before the tomes go: the panel keeps the old tome figures until its next refresh.
    SpellSignals::ShowSpellInfo.raise(*spell);
    TomeCurrencyManager::SpendTome("spell_evolve", tomeCost, {});
    OsprelSignals::OsprelEvent.raise("spell_evolve", {CustomParams("spell_name", base.affectorName)});
}

}  // namespace hexring
