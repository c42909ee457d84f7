/*
 * Shows one card position of a saved order and plays its part in a drag. The card is not held
 * here: the two indices given to Init look it up in the saved orders at every call. The signal for
 * a picked-up card runs the placement rules and stores their verdict and message; hovering and
 * TryPlace then read the stored verdict, and the deselect signal restores the look. The handlers
 * are connected in onEnable and disconnected in onDisable, so a disabled slot keeps its last
 * verdict.
 */
#include "game/progression/spellbook/spell_affector_slot_equipped.h"

#include <cstddef>

#include "engine/math/color.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/progression/spellbook/spellbook_ui.h"
#include "game/run/combat/item_factory.h"

namespace hexring {
namespace {

const engine::ComponentType<SpellAffectorSlotEquipped> componentType("SpellAffectorSlotEquipped");

using Slot = SpellAffectorSlotEquipped;

void showObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

}  // namespace

void Slot::Init(int affectorIndex, int spellOrderIndex) {
    _affectorIndex = affectorIndex;
    _spellOrderIndex = spellOrderIndex;
    RefreshUI();
}

SpellOrder* Slot::GetSpellOrder() const {
    SpellDataSo* spells = ScriptableObjectManager::SpellData();
    if (!spells || _spellOrderIndex < 0) return nullptr;
    const auto index = static_cast<std::size_t>(_spellOrderIndex);
    return index < spells->savedSpellOrders.size() ? spells->savedSpellOrders[index].get() : nullptr;
}

// Null means the order has no such slot, which the placement rules tell apart from the empty card
// of an unfilled one.
SpellAffectorDataBaseSo* Slot::GetAffector() const {
    const SpellOrder* order = GetSpellOrder();
    if (!order || !order->affectors || _affectorIndex < 0) return nullptr;
    const auto index = static_cast<std::size_t>(_affectorIndex);
    return index < order->affectors->size() ? (*order->affectors)[index].get() : nullptr;
}

// The card is not judged again here: the answer is the verdict stored when the drag started, so
// the card passed in must be the one that was picked up.
bool Slot::TryPlace(SpellAffectorDataBaseSo* affector, bool save) {
    if (!_isAvailableToPlace) {
        ShowNotice(errorMessage);
        return false;
    }
    if (SpellDataSo* spells = ScriptableObjectManager::SpellData()) {
        spells->ChangeSpellAffector(_spellOrderIndex, _affectorIndex, affector, save);
    }
    RefreshUI();
    if (engine::Image* icon = imgIcon.get()) {
        engine::GameObject& target = icon->gameObject();
        // A punch still running would otherwise leave its raised scale as the new rest.
        engine::Tweens::killTarget(target, true);
        // Two yoyo loops are one way up and one way back: 0.1 s to 1.6 and 0.1 s to the starting
        // scale.
        engine::Tweens::scale(target, 1.6f, 0.1f).setLoops(2, engine::LoopType::Yoyo).setEase(engine::Ease::InOutBounce);
    }
    return true;
}

void Slot::ShowNotice(const std::string& message) const {
    engine::Vector3 at;
    if (const auto* rect = getComponent<engine::RectTransform>()) {
        const engine::Vector2 centre = rect->screenRect().center();
        at = {centre.x, centre.y, 0.0f};
    }
    ItemFactory::UINotification(message, at, engine::Color(1.0f, 0.0f, 0.0f, 1.0f), NoticeFontSize);
}

void Slot::Unlock() { showObject(poofEffect, true); }

void Slot::RefreshUI() {
    // Null for a slot the order lacks, which turns the badge off. This sets the badge component's
    // enabled flag, while a drag switches the badge's whole object, so a refresh during a drag
    // does not bring a hidden badge back.
    const SpellAffectorDataBaseSo* card = GetAffector();
    if (engine::Image* badge = imgEvolved.get()) badge->setEnabled(card && card->IsEvolved());
}

void Slot::SetIcon(const std::string& sprite) {
    if (engine::Image* icon = imgIcon.get()) icon->setSprite(sprite);
}

void Slot::SetBgSprite(const std::string& sprite) {
    if (engine::Image* bg = imgBg.get()) bg->setSprite(sprite);
}

void Slot::OnSelectedSpellAffectorUI(IAffectorSlot& slot) {
    errorMessage.clear();
    // The drag started from this slot: its card appears lifted out, and the slot accepts without
    // asking the rules, so the card can be dropped back.
    if (&slot == static_cast<IAffectorSlot*>(this)) {
        if (engine::Image* icon = imgIcon.get()) icon->setColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        if (engine::Image* badge = imgEvolved.get()) badge->gameObject().setActive(false);
        SetBgSprite(greenSprite);
        _isAvailableToPlace = true;
        return;
    }
    // The constructor takes the cards and orders in another sequence than the class declares them:
    // target order, picked-up card, card in this slot, source order. Swapping two of the same type
    // would still compile and reverse the question.
    SpellAffectorPlaceParam param(GetSpellOrder(), slot.GetAffector(), GetAffector(), slot.GetSpellOrder(), "");
    _isAvailableToPlace = SpellbookUI::IsAvailableToPlace(param);
    // Kept because param ends with this call, while TryPlace shows the message later, at the drop.
    errorMessage = param.ErrorMessage;
    SetBgSprite(_isAvailableToPlace ? greenSprite : redSprite);
}

void Slot::OnHoveredSpellAffectorUI(IAffectorSlot* slot) {
    // Every enabled slot gets the signal and compares itself, so moving to another slot clears the
    // previous highlight. A null slot matches none and clears them all.
    if (engine::Image* hover = imgHover.get()) hover->setEnabled(slot == static_cast<IAffectorSlot*>(this) && _isAvailableToPlace);
}

// Undoes the look of both roles, source and target, so a slot need not remember which one it had.
void Slot::OnDeselectedSpellAffector() {
    if (engine::Image* badge = imgEvolved.get()) badge->gameObject().setActive(true);
    if (engine::Image* hover = imgHover.get()) hover->setEnabled(false);
    if (engine::Image* icon = imgIcon.get()) icon->setColor(engine::Color::white());
    SetBgSprite(graySprite);
}

void Slot::onEnable() {
    showObject(lockedVisuals, false);
    Listen(true);
}

void Slot::onDisable() {
    showObject(lockedVisuals, true);
    Listen(false);
}

void Slot::Listen(bool adding) {
    // Removal is handed freshly bound delegates, so both branches must bind the same method to the
    // same object. A signal added to one branch belongs in the other too.
    const auto selected = engine::Delegate<void(IAffectorSlot&)>::bind<&Slot::OnSelectedSpellAffectorUI>(*this);
    const auto hovered = engine::Delegate<void(IAffectorSlot*)>::bind<&Slot::OnHoveredSpellAffectorUI>(*this);
    const auto deselected = engine::Delegate<void()>::bind<&Slot::OnDeselectedSpellAffector>(*this);
    const auto changed = engine::Delegate<void()>::bind<&Slot::RefreshUI>(*this);
    if (adding) {
        SpellSignals::OnSelectedSpellAffectorUI.add(selected);
        SpellSignals::OnHoveredSpellAffectorUI.add(hovered);
        SpellSignals::OnDeselectedSpellAffector.add(deselected);
        SpellSignals::SpellOrdersChanged.add(changed);
    } else {
        SpellSignals::OnSelectedSpellAffectorUI.remove(selected);
        SpellSignals::OnHoveredSpellAffectorUI.remove(hovered);
        SpellSignals::OnDeselectedSpellAffector.remove(deselected);
        SpellSignals::SpellOrdersChanged.remove(changed);
    }
}

}  // namespace hexring
