/*
 * Turns pointer events into card moves between the inventory and the spell orders, and fills the
 * inventory from the unlock order. A press notes its time, the first drag event over a card
 * selects that card's slot, later ones move the preview, and the release is either a tap or a
 * drop. These handlers share the selected slot's handle, which is emptied by a tap and by a drop.
 * The placement checks are static and hold no state: a refusal is a false result, and those that
 * take a param also append their reason to its ErrorMessage.
 */
#include "game/progression/spellbook/spellbook_ui.h"

#include <stdexcept>
#include <string>

#include "engine/data/object_document.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/signals/delegate.h"
#include "engine/scene/component_types.h"
#include "engine/ui/event_system.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/fx/haptic_manager.h"
#include "game/foundation/signals/nav_bar_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_affector_element_data_so.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/foundation/spells/spell_order.h"
#include "game/monetisation/purchases/iap_container.h"
#include "game/progression/spellbook/spell_affector_slot_equipped.h"
#include "game/run/bound_calls.h"

namespace hexring {
namespace {

const engine::ComponentType<SpellbookUI> componentType("SpellbookUI");

const BoundCalls::Method<SpellbookUI, &SpellbookUI::AutofillAllSlots> autofillCall("SpellbookUI.AutofillAllSlots");
const BoundCalls::Method<SpellbookUI, &SpellbookUI::ClearAllSlots> clearCall("SpellbookUI.ClearAllSlots");

// Store cards start at this entry of the unlock order: the first two spells are never sold.
constexpr std::size_t FirstSoldEntry = 2;

// Unscaled, so a slowed or stopped game clock does not stretch the tap window.
float unscaledNow() { return engine::Engine::current().clock().unscaledTime(); }

// A null card, a card of another type and an element card set to None all count as no element.
bool isElement(const SpellAffectorDataBaseSo* card) {
    const auto* element = dynamic_cast<const SpellAffectorElementDataSo*>(card);
    return element && element->element != Elements::None;
}

// Having no card gives -1, so onDrag can refuse it together with id 0 in one test.
int cardId(const SpellAffectorDataBaseSo* card) { return card ? card->GetAffectorId() : -1; }

using SlotInfoProvider = engine::Delegate<std::vector<SpellInventorySlotInfo>()>;

}  // namespace

bool SpellbookUI::IsAvailableToPlace(SpellAffectorPlaceParam& param) {
    return CheckIsUnlockedTargetPlace(param) && CheckElementalCountLessThanTwo(param);
}

bool SpellbookUI::CheckIsUnlockedTargetPlace(SpellAffectorPlaceParam& param) {
    if (param.TargetSpellAffector) return true;
    param.ErrorMessage += PlaceNotAvailableMessage;
    return false;
}

// Appends to ErrorMessage rather than replacing it, so a caller can gather reasons. A param
// without a target order counts as an order with no elements.
bool SpellbookUI::CheckElementalCountLessThanTwo(SpellAffectorPlaceParam& param) {
    if (!dynamic_cast<const SpellAffectorElementDataSo*>(param.SelectedSpellAffector)) return true;
    int count = 0;
    if (param.TargetSpellOrder && param.TargetSpellOrder->affectors) {
        for (const auto& slot : *param.TargetSpellOrder->affectors) {
            if (isElement(slot.get())) ++count;
        }
    }
    // The moved card is already among those counted. With two element cards in the order, moving
    // one of them within it gives 2 - 1 = 1 and passes, while bringing one from another order
    // stays at 2 and is refused.
    if (param.SelectedSpellOrder && param.SelectedSpellOrder == param.TargetSpellOrder) --count;
    if (count >= 2) {
        param.ErrorMessage += TooManyElementsMessage;
        return false;
    }
    return true;
}

bool SpellbookUI::CheckSwapKeepsSourceElements(const SpellOrder& source, const SpellAffectorDataBaseSo* departing,
                                               const SpellAffectorDataBaseSo* returning) {
    int count = 0;
    if (source.affectors) {
        for (const auto& slot : *source.affectors) {
            if (isElement(slot.get())) ++count;
        }
    }
    // Works out the order as it would be after the swap without changing it. With two element
    // cards in the source, a plain card leaving for an element card gives 2 - 0 + 1 = 3, refused;
    // an element card leaving for another gives 2 - 1 + 1 = 2, allowed.
    if (isElement(departing)) --count;
    if (isElement(returning)) ++count;
    return count <= 2;
}

void SpellbookUI::AutofillAllSlots() {
    // Clearing comes before the signal, so whoever fills the slots does not start from the old
    // cards. Without spell data the signal is still raised.
    if (SpellDataSo* spells = ScriptableObjectManager::SpellData()) spells->ClearAllSlots(true);
    SpellSignals::AutofillAllSpellOrderSlots.raise(true);
}

void SpellbookUI::ClearAllSlots() {
    if (SpellDataSo* spells = ScriptableObjectManager::SpellData()) spells->ClearAllSlots(true);
}

void SpellbookUI::awake() {
    BuildInventory();
    SpellSignals::InventorySlots.add(SlotInfoProvider::bind<&SpellbookUI::InventorySlotInfos>(*this));
}

void SpellbookUI::onDestroy() {
    // The delegate is built again from the same method and object, which is what identifies the
    // one added in awake. Left in place, the signal would call into a destroyed component.
    SpellSignals::InventorySlots.remove(SlotInfoProvider::bind<&SpellbookUI::InventorySlotInfos>(*this));
}

// Slots that are gone or hold no card are left out, so positions in the result need not match
// positions in the unlock order.
std::vector<SpellInventorySlotInfo> SpellbookUI::InventorySlotInfos() {
    std::vector<SpellInventorySlotInfo> infos;
    for (const auto& ref : InventorySlotList()) {
        SpellAffectorSlotInventory* slot = ref.get();
        const SpellAffectorDataBaseSo* spell = slot ? slot->spellAffector.get() : nullptr;
        if (!spell) continue;
        const SpellAffectorDataBaseSo* base = spell->GetBaseAffector();
        infos.push_back({(base ? base : spell)->upgradeCardType, slot->IsLocked(), engine::Ref<engine::GameObject>(slot->gameObject())});
    }
    return infos;
}

void SpellbookUI::onEnable() { NavBarSignals::OnNavBarPanelManuallyOpened.raise(&gameObject()); }

void SpellbookUI::start() {
    for (std::size_t k = 0; k < spellOrderHolders.size(); ++k) {
        // The place in the list is the row's index. A missing row leaves its number unused instead
        // of shifting the rows after it.
        if (SpellOrderHolderUI* row = spellOrderHolders[k].get()) row->Init(static_cast<int>(k));
    }
}

const std::vector<engine::Ref<SpellAffectorSlotInventory>>& SpellbookUI::InventorySlotList() {
    BuildInventory();
    return _inventorySlots;
}

void SpellbookUI::BuildInventory() {
    if (_inventoryBuilt) return;
    // Set before the work, so a build that fails is logged once and not tried again by later
    // callers, and a call arriving while slots are being made returns at once.
    _inventoryBuilt = true;
    const SpellUnlockOrderRemoteConfig* order = config.get();
    engine::GameObject* prefab = inventorySlotPrefab.get();
    if (!order || !prefab) {
        engine::Log::error("The spell book has no " + std::string(order ? "inventory slot template" : "spell unlock order (" + config.path() + ")"));
        return;
    }
    const auto products = IAPContainer::GetSpellUnlockProducts();
    const auto entries = order->RemoteProperties().spellUnlockOrders;
    engine::GameObject* parent = inventorySlotParent.get();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SpellAffectorDataBaseSo* spell = entries[i].GetSpell();
        // A skipped entry still uses up its index, so the products of later entries do not shift:
        // with entry 3 unknown, entry 4 still takes product 2.
        if (!spell) {
            engine::Log::error("The spell book skips entry " + std::to_string(i) + " of the unlock order: no card has the id " +
                               std::to_string(entries[i].spellId));
            continue;
        }
        engine::GameObject& copy = engine::ObjectDocument::clone(*prefab, {parent ? parent : &gameObject()});
        copy.setActive(true);
        SpellAffectorSlotInventory* slot = copy.getComponent<SpellAffectorSlotInventory>();
        // Ends the whole build, since each further copy would come from the same template and lack
        // the component too.
        if (!slot) {
            engine::Log::error("The spell book's inventory slot template has no SpellAffectorSlotInventory");
            return;
        }
        slot->Init(*spell);
        _inventorySlots.emplace_back(*slot);
        // Entries 0 and 1 get no product, entry 2 takes product 0 and entry 5 takes product 3.
        // Leaving here first also keeps the unsigned subtraction below from wrapping round.
        if (i < FirstSoldEntry) continue;
        if (i - FirstSoldEntry < products.size()) {
            slot->SetProduct(products[i - FirstSoldEntry].get());
        } else {
            engine::Log::error("The spell book has no store product for entry " + std::to_string(i) + " (" + spell->affectorName +
                               ") of the unlock order");
        }
    }
}

bool SpellbookUI::InfoShown() const {
    const engine::GameObject* info = infoRoot.get();
    return info && info->activeInHierarchy();
}

// Walks the hits in the order the event system gives them and returns the first component that is
// a slot. A slot with ignoreInteract set does not end the search: the components and hits after it
// are still tried.
IAffectorSlot* SpellbookUI::SlotAt(engine::Vector2 point) const {
    const auto* events = engine::EventSystem::tryCurrent();
    if (!events) return nullptr;
    const engine::Canvas* canvas = graphicRaycaster.get();
    for (const auto& hit : events->raycastAll(point)) {
        if (canvas && hit.canvas.get() != canvas) continue;
        const engine::GameObject* object = hit.gameObject.get();
        if (!object) continue;
        for (const auto& component : object->components()) {
            if (component->isDestroyed()) continue;
            auto* slot = dynamic_cast<IAffectorSlot*>(component.get());
            if (slot && !slot->ignoreInteract) return slot;
        }
    }
    return nullptr;
}

engine::PointerEventMask SpellbookUI::pointerEvents() const {
    return engine::PointerEventType::Down | engine::PointerEventType::Up | engine::PointerEventType::Drag |
           engine::PointerEventType::EndDrag;
}

void SpellbookUI::onPointerDown(engine::PointerEventData&) {
    // A press made while a card is held leaves the time alone, so it cannot turn the end of a long
    // drag into a tap.
    if (!InfoShown() && !_selectedAffectorSlot.get()) _lastPointerDownTime = unscaledNow();
}

void SpellbookUI::onDrag(engine::PointerEventData& data) {
    if (InfoShown()) return;
    if (!_selectedAffectorSlot.get()) {
        // The pick looks under the finger itself, while hovering and dropping look at the offset
        // point: a finger at (300, 200) picks up the card there but aims at (300, 300).
        IAffectorSlot* slot = SlotAt(data.position);
        const SpellAffectorDataBaseSo* card = slot ? slot->GetAffector() : nullptr;
        // Refuses a spot without a slot, a slot without a card, and id 0, the empty card that Drop
        // puts into cleared slots.
        if (cardId(card) <= 0) return;
        // The slot interface is cast across to its component, because the handle can tell a
        // destroyed slot only through the component's reference.
        _selectedAffectorSlot = {engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(slot)), slot};
        if (engine::Image* icon = previewIcon.get()) icon->setSprite(card->GetAffectorIcon(false));
        ShowPreview(data.position + _fingerOffset);
        SpellSignals::OnSelectedSpellAffectorUI.raise(*slot);
    }
    const engine::Vector2 point = data.position + _fingerOffset;
    ShowPreview(point);
    // Raised on each drag event, with null when nothing is under the point, so listeners also
    // learn that a slot was left.
    SpellSignals::OnHoveredSpellAffectorUI.raise(SlotAt(point));
}

void SpellbookUI::onPointerUp(engine::PointerEventData& data) { Release(data); }

// When the press belongs to this object, onPointerUp does the release and this does nothing,
// whichever of the two comes first.
void SpellbookUI::onEndDrag(engine::PointerEventData& data) {
    // A press another object took (an info button) sends its release there: the drag ends here.
    if (_selectedAffectorSlot.get() && data.pointerPress.get() != &gameObject()) Release(data);
}

void SpellbookUI::Release(engine::PointerEventData& data) {
    if (InfoShown()) return;
    // Time alone decides: a press at 10.00 released at 10.08 is a tap even if a drag had begun,
    // and that selection is undone without placing anything. Released at 10.25, it goes on to the
    // drop.
    if (unscaledNow() - _lastPointerDownTime <= TapSeconds) {
        HidePreview();
        _selectedAffectorSlot = {};
        SpellSignals::OnDeselectedSpellAffector.raise();
        auto* inventory = dynamic_cast<SpellAffectorSlotInventory*>(SlotAt(data.position));
        if (inventory && !inventory->IsLocked() && inventory->canShowInfo()) inventory->ShowInfo();
        return;
    }
    if (!_selectedAffectorSlot.get()) return;
    Drop(data.position + _fingerOffset);
}

// The preview, the signal and the selection are dealt with first, so no early return or exception
// below leaves a card held. The slot pointer is taken out before the handle is emptied.
void SpellbookUI::Drop(engine::Vector2 point) {
    HidePreview();
    SpellSignals::OnDeselectedSpellAffector.raise();
    IAffectorSlot* selected = _selectedAffectorSlot.get();
    _selectedAffectorSlot = {};
    SpellDataSo* spells = ScriptableObjectManager::SpellData();
    SpellAffectorDataBaseSo* empty = nullptr;
    if (!spells || !spells->TryGetSpellAffectorById(0, empty) || !empty) throw std::runtime_error(NoEmptyCardMessage);
    IAffectorSlot* target = SlotAt(point);
    if (!selected || !target || target == selected) return;
    // Read before anything is placed, because the first TryPlace of a swap overwrites the target's
    // card.
    SpellAffectorDataBaseSo* old = target->GetAffector();
    bool placed = false;
    // Dropping on the inventory takes the card out of its slot by placing the empty card there;
    // the inventory slot itself is not changed.
    if (dynamic_cast<SpellAffectorSlotInventory*>(target)) {
        placed = selected->TryPlace(empty, true);
    } else {
        const SpellOrder* source = selected->GetSpellOrder();
        SpellAffectorDataBaseSo* departing = selected->GetAffector();
        // Asked before either slot changes, since the card going back is placed after the target
        // has already taken the new one. Within a single order a swap cannot change the number of
        // elements, so the question is skipped.
        if (source && source != target->GetSpellOrder() && !CheckSwapKeepsSourceElements(*source, departing, old)) {
            if (auto* slot = dynamic_cast<SpellAffectorSlotEquipped*>(selected)) slot->ShowNotice(TooManyElementsMessage);
            return;
        }
        // A refusal by the target ends the move here, with the source slot still holding its card.
        if (!target->TryPlace(departing, true)) return;
        placed = selected->TryPlace(old, true);
    }
    if (!placed) return;
    if (HapticManager* haptics = HapticManager::Instance()) haptics->Haptic(engine::HapticType::MediumImpact);
}

void SpellbookUI::ShowPreview(engine::Vector2 point) {
    engine::GameObject* preview = previewHolder.get();
    if (!preview) return;
    preview->setActive(true);
    preview->transform().setPosition({point.x, point.y, 0.0f});
}

void SpellbookUI::HidePreview() {
    if (engine::GameObject* preview = previewHolder.get()) preview->setActive(false);
}

}  // namespace hexring
