#pragma once

#include "game/foundation/signals/forward_declarations.h"

namespace hexring {

// Anything of the spell book a card can be picked from or dropped on.
class IAffectorSlot {
public:
    // Skipped by the book's pointer look-up; the tutorials keep a slot out of reach with it.
    bool ignoreInteract = false;

    virtual ~IAffectorSlot() = default;

    // The saved order the slot belongs to; none for an inventory slot.
    virtual SpellOrder* GetSpellOrder() const = 0;
    // The card the slot offers or holds; none when the slot does not exist in its order.
    virtual SpellAffectorDataBaseSo* GetAffector() const = 0;
    // False when the slot refuses the card.
    virtual bool TryPlace(SpellAffectorDataBaseSo* affector, bool save) = 0;
};

}  // namespace hexring
