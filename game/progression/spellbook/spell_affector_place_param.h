#pragma once

#include <string>
#include <utility>

#include "game/foundation/signals/forward_declarations.h"

namespace hexring {

// One placement question: may this card go into that slot? Built per question; the rules append
// their messages to ErrorMessage. The orders and cards it names must outlive the question.
class SpellAffectorPlaceParam {
public:
    // The order of the slot the card would go to.
    const SpellOrder* TargetSpellOrder = nullptr;
    // The order the card comes from; none from the inventory or an automatic fill.
    const SpellOrder* SelectedSpellOrder = nullptr;
    // The card now in the target slot: the empty card for an empty slot, none for a slot the
    // order does not have.
    const SpellAffectorDataBaseSo* TargetSpellAffector = nullptr;
    // The card being placed.
    const SpellAffectorDataBaseSo* SelectedSpellAffector = nullptr;
    std::string ErrorMessage;

    SpellAffectorPlaceParam(const SpellOrder* targetSpellOrder, const SpellAffectorDataBaseSo* selectedSpellAffector,
                            const SpellAffectorDataBaseSo* targetSpellAffector, const SpellOrder* selectedSpellOrder,
                            std::string errorMessage)
        : TargetSpellOrder(targetSpellOrder),
          SelectedSpellOrder(selectedSpellOrder),
          TargetSpellAffector(targetSpellAffector),
          SelectedSpellAffector(selectedSpellAffector),
          ErrorMessage(std::move(errorMessage)) {}
};

}  // namespace hexring
