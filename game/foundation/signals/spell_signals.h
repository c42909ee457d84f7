#pragma once

#include <vector>

#include "engine/signals/event_slot.h"
#include "game/foundation/signals/forward_declarations.h"
#include "game/foundation/spells/spell_inventory_slot_info.h"

namespace hexring {

// Spell orders, the spell book, scrolls and unlocks.
class SpellSignals {
public:
    SpellSignals() = delete;

    static inline engine::EventSlot<> SpellOrdersChanged;
    static inline engine::EventSlot<> OnThrewBullet;
    static inline engine::EventSlot<> PreviewBullet;
    static inline engine::EventSlot<SpellOrder&> SelectSpellOrder;
    // The slot the card was picked up from.
    static inline engine::EventSlot<IAffectorSlot&> OnSelectedSpellAffectorUI;
    // The slot under the dragged card; null when there is none.
    static inline engine::EventSlot<IAffectorSlot*> OnHoveredSpellAffectorUI;
    static inline engine::EventSlot<> OnDeselectedSpellAffector;
    // (progress, canProgress)
    static inline engine::EventSlot<float, bool> OnChangedSpellScrollValue;
    static inline engine::EventSlot<> OnUnlockedNewSlot;
    static inline engine::EventSlot<int> AddSpellScrollValue;
    // (overrideIndex); -1 takes the next spell of the unlock order.
    static inline engine::EventSlot<int> UnlockNewSpell;
    static inline engine::EventSlot<SpellAffectorDataBaseSo&> OnUnlockedNewSpell;
    static inline engine::LookupSlot<int> NextSpellId;
    static inline engine::EventSlot<SpellAffectorDataBaseSo&> ShowSpellInfo;
    // (save)
    static inline engine::EventSlot<bool> AutofillAllSpellOrderSlots;
    static inline engine::EventSlot<> OnSpellUpgraded;
    // The spell book's inventory slots in unlock order; empty while no book answers.
    static inline engine::LookupSlot<std::vector<SpellInventorySlotInfo>> InventorySlots;
};

}  // namespace hexring
