/*
 * Shows one spell of the inventory and works out how many copies are left to place. Init binds the
 * spell, draws everything and subscribes; afterwards signals about orders, unlocks, cards and
 * tomes redraw the parts they concern. The number left is the maximum from the preferences minus
 * the copies in the saved orders, and _count caches it for GetAffector and IsActive until the next
 * RefreshOrders. The lock is read from the preferences at each call instead, so it can change
 * before the count is refreshed.
 */
#include "game/progression/spellbook/spell_affector_slot_inventory.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/color.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "engine/tween/tweens.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/currency_signals.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/progression/spellbook/spell_fake_locked_manager.h"
#include "game/progression/wallets/card_currency_manager.h"
#include "game/progression/wallets/tome_currency_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<SpellAffectorSlotInventory> componentType("SpellAffectorSlotInventory");

using Slot = SpellAffectorSlotInventory;

constexpr float PulseScale = 1.3f;
constexpr float PulseSeconds = 0.2f;
// Even, so that the yoyo ends where it began: four runs of 0.2 s make two pulses in 0.8 s. An odd
// number would leave the text enlarged and green.
constexpr int PulseLoops = 4;

engine::Preferences& preferences() { return engine::Engine::current().preferences(); }

void showObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

const std::string& nameOf(const engine::Ref<SpellAffectorDataBaseSo>& spell) {
    // Static because the function returns a reference, which must stay valid after the call when
    // there is no spell.
    static const std::string none;
    return spell ? spell->affectorName : none;
}

}  // namespace

void Slot::Init(SpellAffectorDataBaseSo& spell) {
    spellAffector = &spell;
    // Set before the first RefreshOrders: from its initial 0, any positive maximum would look like
    // a raise and pulse the count. The spell must already be bound, since the preference key is
    // built from its id.
    _mostCount = MaxCount();
    if (SpellDataSo* spells = ScriptableObjectManager::SpellData()) noneAffector = spells->EmptyAffector();
    if (SpriteSwitchable* icon = imgIcon.get()) icon->Init(spell.GetAffectorIcon(false), spell.GetAffectorIcon(true));
    RefreshOrders();
    RefreshInfo();
    if (engine::Text* name = txtName.get()) name->setText(spell.affectorName);
    if (engine::Button* info = btnInfo.get()) {
        info->onClick().addListener(engine::Delegate<void()>::bind<&Slot::ShowInfo>(*this));
    }
    Listen(true);
}

SpellAffectorDataBaseSo* Slot::GetAffector() const {
    if (_count <= 0 || IsLocked()) return noneAffector.get();
    return spellAffector.get();
}

int Slot::SpellAffectorId() const {
    const SpellDataSo* spells = ScriptableObjectManager::SpellData();
    return spells ? spells->GetSpellAffectorId(spellAffector.get()) : -1;
}

int Slot::MaxCount() const {
    return preferences().getInt(PlayerPrefsKeys::SpellMaxStackInt(SpellAffectorId()), PlayerPrefsKeys::SpellMaxStackDefault);
}

// A spell without a stored value counts as locked.
bool Slot::IsLocked() const { return preferences().getInt(PlayerPrefsKeys::IsUnlockedSpell(SpellAffectorId()), 0) == 0; }

bool Slot::canShowInfo() const {
    const engine::Button* info = btnInfo.get();
    return info && info->gameObject().activeInHierarchy() && info->interactable();
}

// Adds up the copies over all saved orders, so the orders share one stock: with a maximum of 3,
// two copies in one order and one in another leave none. Cards are compared by their base, which
// must be the very object this slot holds.
int Slot::Uses() const {
    SpellDataSo* spells = ScriptableObjectManager::SpellData();
    const SpellAffectorDataBaseSo* spell = spellAffector.get();
    if (!spells || !spell) return 0;
    int uses = 0;
    for (const auto& order : spells->savedSpellOrders) {
        if (!order || !order->affectors) continue;
        for (const auto& card : *order->affectors) {
            if (card && card->GetBaseAffector() == spell) ++uses;
        }
    }
    return uses;
}

void Slot::ShowInfo() {
    SpellAffectorDataBaseSo* spell = spellAffector.get();
    if (!spell) return;
    // This slot listens to the signal as well, so its own info icon is refreshed along with those
    // of the other slots.
    SpellSignals::ShowSpellInfo.raise(*spell);
    OsprelSignals::OsprelEvent.raise("spell_info_button_clicked", {CustomParams("spell_name", spell->affectorName)});
}

void Slot::SetProduct(ProductBase* product) {
    IAPStoreElementSpellbookUI* card = IAPStoreElementUI.get();
    if (!card) {
        engine::Log::error("The spell book slot of " + nameOf(spellAffector) + " has no store card");
        return;
    }
    card->AdjustSpell(spellAffector.get());
    card->SetProduct(product);
}

void Slot::SetOfferActive() {
    if (IAPStoreElementSpellbookUI* card = IAPStoreElementUI.get()) card->gameObject().setActive(true);
}

// Changes the view alone. If SpellFakeLockedManager still lists the spell as locked, the next
// RefreshOrders puts the cover back.
engine::Task<> Slot::DisableFakeUnlockWithAnim() {
    showObject(poofEffect, true);
    showObject(fakeLockedObj, false);
    co_await kelvaro::ExtTask::WaitSeconds(FakeUnlockSeconds);
    showObject(poofEffect, false);
}

void Slot::RefreshOrders() {
    showObject(lockedObj, IsLocked());
    RefreshChapterCover();
    const int uses = Uses();
    const int maxCount = MaxCount();
    // Compared before _mostCount is overwritten below. If the maximum goes from 2 to 3 with one
    // copy placed, the text pulses and then reads x2; placing or removing a card changes the count
    // without a pulse.
    if (_mostCount < maxCount) PulseCount();
    _count = maxCount - uses;
    _mostCount = maxCount;
    if (engine::Text* count = txtCount.get()) count->setText(SpellAffectorId() == 0 ? "" : "x" + std::to_string(_count));
    showObject(emptyObj, _count <= 0 || IsLocked());
    // IsActive reads _count, so the icon here and the badge in RefreshInfo have to come after the
    // new count is stored.
    if (SpriteSwitchable* icon = imgIcon.get()) icon->SetActive(IsActive(), false);
    RefreshInfo();
}

// The chapter cover is separate from the real lock: it follows the manager's list, and a spell not
// listed there has none.
void Slot::RefreshChapterCover() {
    engine::GameObject* cover = fakeLockedObj.get();
    if (!cover) return;
    AffectorChapterMap entry;
    if (!SpellFakeLockedManager::TryGetFakeUnlocked(nameOf(spellAffector), entry)) {
        cover->setActive(false);
        return;
    }
    cover->setActive(!entry.isUnlocked);
    if (entry.isUnlocked) return;
    if (engine::Text* text = cover->getComponentInChildren<engine::Text>(true)) {
        // Chapters are stored from zero and shown from one: a stored 4 reads CHAPTER 5.
        text->setText(ChapterCoverText + std::to_string(entry.unlockedChapter + 1));
    }
}

void Slot::PulseCount() {
    engine::Text* count = txtCount.get();
    if (!count) return;
    engine::GameObject& target = count->gameObject();
    // An earlier pulse ends where it started before this one reads its start.
    engine::Tweens::killTarget(target, true);
    engine::Tweens::scale(target, PulseScale, PulseSeconds).setLoops(PulseLoops, engine::LoopType::Yoyo);
    const engine::Ref<engine::Text> text(*count);
    // The callbacks hold a Ref and test it on each call, since the text may be gone before the
    // tween ends. A tween over plain callbacks knows no object, so setTarget ties it to the text's
    // object; without that, killTarget above would miss it and a second pulse could take a
    // half-green colour as its start.
    engine::Tweens::to<engine::Color>(
        [text] { return text ? text->color() : engine::Color::white(); },
        [text](engine::Color c) {
            if (engine::Text* t = text.get()) t->setColor(c);
        },
        engine::Color(0.0f, 1.0f, 0.0f, 1.0f), PulseSeconds)
        .setLoops(PulseLoops, engine::LoopType::Yoyo)
        .setTarget(target);
}

bool Slot::UpgradeAvailable() const {
    SpellAffectorDataBaseSo* spell = spellAffector.get();
    SpellDataSo* spells = ScriptableObjectManager::SpellData();
    if (!spell || !spells) return false;
    try {
        // Enough tomes for an evolution settle it, whatever the cards say.
        if (!spell->IsEvolved() && TomeCurrencyManager::CurrentTome() >= spell->EvolveTomeCost()) return true;
        const int level = spells->GetSpellSave(spell).level;
        const std::vector<int> cards = spell->UpgradeCardRequirementPerLevel();
        // The entry at the current level is the price of the next one, and the last entry is not
        // used as a price: with five entries, level 3 still compares against cards[3], while level
        // 4 is the top. The range is tested first because the vector's index operator does not
        // check it.
        return level >= 0 && level + 1 < static_cast<int>(cards.size()) &&
               CardCurrencyManager::CardCount(spell->upgradeCardType) >= cards[static_cast<std::size_t>(level)];
    } catch (const std::out_of_range& error) {
        // A failed price lookup costs a log line and the upgrade look, not the whole refresh.
        engine::Log::error("The spell book slot of " + spell->affectorName + " has no prices: " + error.what());
        return false;
    }
}

void Slot::RefreshInfo() {
    const SpellAffectorDataBaseSo* spell = spellAffector.get();
    // The badge needs copies left as well as an evolved spell, so it goes out when the last copy
    // is placed.
    if (engine::Image* badge = imgEvolved.get()) badge->setEnabled(spell && spell->IsEvolved() && IsActive());
    ImageTemplateSelector* selector = infoIcon.get();
    if (!selector) return;
    const char* look = UpgradeAvailable() ? AvailableUpgradeTemplate : NormalTemplate;
    try {
        selector->SetTemplate(look);
    } catch (const std::out_of_range&) {
        engine::Log::error("The spell book slot of " + nameOf(spellAffector) + " has no info look \"" + look + "\"");
    }
}

void Slot::OnUnlockedNewSpell(SpellAffectorDataBaseSo& spell) {
    // Starts the effect only; the lock cover is redrawn by RefreshOrders.
    if (&spell == spellAffector.get()) showObject(poofEffect, true);
}

void Slot::OnCardValueChanged(UpgradeCardType type, int) {
    // The signal covers all card types, so the others are skipped. The value it carries is not
    // needed, as UpgradeAvailable asks the wallet itself.
    if (const SpellAffectorDataBaseSo* spell = spellAffector.get(); spell && spell->upgradeCardType == type) RefreshInfo();
}

// Unsubscribes here rather than on disable, so a hidden slot keeps its count and covers current.
void Slot::onDestroy() { Listen(false); }

void Slot::Listen(bool adding) {
    // Makes repeated calls harmless: a second Init does not subscribe twice, and a slot destroyed
    // before Init removes nothing.
    if (_listening == adding) return;
    _listening = adding;
    const auto unlocked = engine::Delegate<void(SpellAffectorDataBaseSo&)>::bind<&Slot::OnUnlockedNewSpell>(*this);
    const auto orders = engine::Delegate<void()>::bind<&Slot::RefreshOrders>(*this);
    const auto cards = engine::Delegate<void(UpgradeCardType, int)>::bind<&Slot::OnCardValueChanged>(*this);
    const auto tomes = engine::Delegate<void(int)>::bind<&Slot::OnTomeCountChange>(*this);
    const auto info = engine::Delegate<void(SpellAffectorDataBaseSo&)>::bind<&Slot::OnShowSpellInfo>(*this);
    if (adding) {
        SpellSignals::OnUnlockedNewSpell.add(unlocked);
        SpellSignals::SpellOrdersChanged.add(orders);
        CurrencySignals::CardValueChanged.add(cards);
        CurrencySignals::TomeCountChange.add(tomes);
        SpellSignals::ShowSpellInfo.add(info);
    } else {
        SpellSignals::OnUnlockedNewSpell.remove(unlocked);
        SpellSignals::SpellOrdersChanged.remove(orders);
        CurrencySignals::CardValueChanged.remove(cards);
        CurrencySignals::TomeCountChange.remove(tomes);
        SpellSignals::ShowSpellInfo.remove(info);
    }
}

}  // namespace hexring
