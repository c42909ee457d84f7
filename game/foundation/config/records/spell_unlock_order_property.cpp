/*
 * Resolves a stored spell id to its card on every call, keeping no pointer in the record.
 */
#include "game/foundation/config/records/spell_unlock_order_property.h"

#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/spells/spell_data_so.h"

namespace hexring {

SpellAffectorDataBaseSo* SpellUnlockOrderProperty::GetSpell() const {
    const SpellDataSo* spells = ScriptableObjectManager::SpellData();
    SpellAffectorDataBaseSo* spell = nullptr;
    // The null test must come first, since the lookup goes through spells.
    if (!spells || !spells->TryGetSpellAffectorById(spellId, spell)) return nullptr;
    return spell;
}

}  // namespace hexring
