#pragma once

#include <tuple>
#include <vector>

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "game/progression/spellbook/spell_affector_slot_equipped.h"

namespace hexring {

// One saved order of the spell book: its three slots, of which those the order has are enabled.
class SpellOrderHolderUI : public engine::ComponentOf<SpellOrderHolderUI> {
public:
    std::vector<engine::Ref<SpellAffectorSlotEquipped>> affectorHolders;
    int _spellOrderIndex = 0;
    bool _init = false;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("affectorHolders", &SpellOrderHolderUI::affectorHolders));
    }

    // Once; later calls change nothing.
    void Init(int index);
    // Enables the slots the order has and shows their cards; a slot that appears after the first
    // adjustment plays its unlock effect.
    void VisualAdjustment(bool init);

protected:
    void onDestroy() override;

private:
    void OnSpellOrdersChanged() { VisualAdjustment(false); }
};

}  // namespace hexring
