#pragma once

#include <tuple>
#include <vector>

#include "engine/data/asset_ref.h"
#include "engine/math/vector2.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "game/foundation/config/assets/spell_unlock_order_remote_config.h"
#include "game/foundation/spells/spell_inventory_slot_info.h"
#include "game/progression/spellbook/spell_affector_place_param.h"
#include "game/progression/spellbook/spell_affector_slot_inventory.h"
#include "game/progression/spellbook/spell_order_holder_ui.h"

namespace hexring {

// The spell book: the four saved orders and the inventory. A card is dragged from the inventory
// onto an order slot, between order slots (a swap) or back onto the inventory; a short tap on an
// inventory card opens its info. Every change is saved by the loadout at once.
//
// Its placement rules are static: the loadout's automatic fills ask them too.
class SpellbookUI : public engine::ComponentOf<SpellbookUI>, public engine::PointerHandler {
public:
    // A release this soon after its press is a tap (unscaled seconds, inclusive).
    static constexpr float TapSeconds = 0.1f;
    // The dragged card floats this far above the finger, and drops land there (reference units).
    static constexpr engine::Vector2 _fingerOffset{0.0f, 100.0f};
    static constexpr const char* NoEmptyCardMessage = "NONE ELEMENT COULDNT FOUND!";
    static constexpr const char* TooManyElementsMessage = "Not allowed more than 2 elemental!\n";
    static constexpr const char* PlaceNotAvailableMessage = "Place is not available!\n";

    std::vector<engine::Ref<SpellOrderHolderUI>> spellOrderHolders;
    engine::Ref<engine::GameObject> inventorySlotPrefab;
    engine::Ref<engine::GameObject> inventorySlotParent;
    engine::Ref<engine::GameObject> previewHolder;
    engine::Ref<engine::Image> previewIcon;
    // Only its elements are looked at for slots; without one, every canvas's.
    engine::Ref<engine::Canvas> graphicRaycaster;
    engine::AssetRef<SpellUnlockOrderRemoteConfig> config;
    engine::Ref<engine::GameObject> infoRoot;
    float _lastPointerDownTime = 0.0f;

    static constexpr auto fields() {
        using S = SpellbookUI;
        return std::make_tuple(engine::field("spellOrderHolders", &S::spellOrderHolders),
                               engine::field("inventorySlotPrefab", &S::inventorySlotPrefab),
                               engine::field("inventorySlotParent", &S::inventorySlotParent),
                               engine::field("previewHolder", &S::previewHolder), engine::field("previewIcon", &S::previewIcon),
                               engine::field("graphicRaycaster", &S::graphicRaycaster), engine::field("config", &S::config),
                               engine::field("infoRoot", &S::infoRoot));
    }

    // Both rules; the second is asked only when the first passes.
    static bool IsAvailableToPlace(SpellAffectorPlaceParam& param);
    // The target slot must exist.
    static bool CheckIsUnlockedTargetPlace(SpellAffectorPlaceParam& param);
    // An element card may not make a third element card in an order, counting the one it would
    // replace; a card moved within its own order does not count itself twice.
    static bool CheckElementalCountLessThanTwo(SpellAffectorPlaceParam& param);
    // A swap sends the target's card back into the source order unjudged: the source order may
    // not end with more than two element cards once `departing` has left it and `returning` come.
    static bool CheckSwapKeepsSourceElements(const SpellOrder& source, const SpellAffectorDataBaseSo* departing,
                                             const SpellAffectorDataBaseSo* returning);

    void AutofillAllSlots();
    void ClearAllSlots();
    // The inventory in unlock order; built on first need, the screen hidden or not.
    const std::vector<engine::Ref<SpellAffectorSlotInventory>>& InventorySlotList();
    IAffectorSlot* SelectedAffectorSlot() const { return _selectedAffectorSlot.get(); }
    // The first slot under a screen point that takes part in drags; none when there is none.
    IAffectorSlot* SlotAt(engine::Vector2 point) const;

    engine::PointerEventMask pointerEvents() const override;
    void onPointerDown(engine::PointerEventData& data) override;
    void onDrag(engine::PointerEventData& data) override;
    void onPointerUp(engine::PointerEventData& data) override;
    void onEndDrag(engine::PointerEventData& data) override;

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void onDestroy() override;

private:
    // A slot by its component's handle, so a slot destroyed mid-drag reads as none.
    struct SlotHandle {
        engine::Ref<engine::Component> component;
        IAffectorSlot* slot = nullptr;
        IAffectorSlot* get() const { return component ? slot : nullptr; }
    };

    bool InfoShown() const;
    // What the chest screen reads of the inventory through the hub.
    std::vector<SpellInventorySlotInfo> InventorySlotInfos();
    void BuildInventory();
    void Release(engine::PointerEventData& data);
    void Drop(engine::Vector2 point);
    void ShowPreview(engine::Vector2 point);
    void HidePreview();

    std::vector<engine::Ref<SpellAffectorSlotInventory>> _inventorySlots;
    bool _inventoryBuilt = false;
    SlotHandle _selectedAffectorSlot;
};

}  // namespace hexring
