#include "game/progression/spellbook/spellbook_ui.h"

#include "game/foundation/spells/spell_affector_element_data_so.h"
#include "game/foundation/spells/spell_order.h"

namespace hexring {

bool SpellbookUI::IsAvailableToPlace(SpellAffectorPlaceParam& param) {
    return CheckIsUnlockedTargetPlace(param) && CheckElementalCountLessThanTwo(param);
}

bool SpellbookUI::CheckIsUnlockedTargetPlace(SpellAffectorPlaceParam& param) {
    if (param.TargetSpellAffector) return true;
    param.ErrorMessage += "Place is not available!\n";
    return false;
}

bool SpellbookUI::CheckElementalCountLessThanTwo(SpellAffectorPlaceParam& param) {
    if (!dynamic_cast<const SpellAffectorElementDataSo*>(param.SelectedSpellAffector)) return true;
    int count = 0;
    if (param.TargetSpellOrder && param.TargetSpellOrder->affectors) {
        for (const auto& slot : *param.TargetSpellOrder->affectors) {
            const auto* element = dynamic_cast<const SpellAffectorElementDataSo*>(slot.get());
            if (element && element->element != Elements::None) ++count;
        }
    }
    if (param.SelectedSpellOrder && param.SelectedSpellOrder == param.TargetSpellOrder) --count;
    if (count >= 2) {
        param.ErrorMessage += "Not allowed more than 2 elemental!\n";
        return false;
    }
    return true;
}

}  // namespace hexring
