#pragma once

#include "game/progression/spellbook/spell_affector_place_param.h"

namespace hexring {

// The spell book. For now its placement rules, which the loadout's automatic fills share.
class SpellbookUI {
public:
    // Both rules; the second is asked only when the first passes.
    static bool IsAvailableToPlace(SpellAffectorPlaceParam& param);
    // The target slot must exist.
    static bool CheckIsUnlockedTargetPlace(SpellAffectorPlaceParam& param);
    // An element card may not make a third element card in an order, counting the one it would
    // replace; a card moved within its own order does not count itself twice.
    static bool CheckElementalCountLessThanTwo(SpellAffectorPlaceParam& param);
};

}  // namespace hexring
