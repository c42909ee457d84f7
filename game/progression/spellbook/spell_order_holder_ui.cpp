/*
 * Keeps the slots of one saved spell order in step with that order's contents. Init fixes which
 * order is shown, adjusts the slots once without effects, initialises them and then listens for
 * order changes. Each change runs the same adjustment again, now letting newly filled slots play
 * their unlock.
 */
#include "game/progression/spellbook/spell_order_holder_ui.h"

#include <cstddef>

#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_order.h"

namespace hexring {
namespace {

const engine::ComponentType<SpellOrderHolderUI> componentType("SpellOrderHolderUI");

using Listener = engine::Delegate<void()>;

}  // namespace

void SpellOrderHolderUI::Init(int index) {
    // A second run would add the listener again and repeat the slots' own initialisation.
    if (_init) return;
    _init = true;
    _spellOrderIndex = index;
    VisualAdjustment(true);
    for (std::size_t k = 0; k < affectorHolders.size(); ++k) {
        if (SpellAffectorSlotEquipped* slot = affectorHolders[k].get()) slot->Init(static_cast<int>(k), index);
    }
    SpellSignals::SpellOrdersChanged.add(Listener::bind<&SpellOrderHolderUI::OnSpellOrdersChanged>(*this));
}

void SpellOrderHolderUI::onDestroy() {
    // The delegate is built from the same method and object as in Init, which is how the added one
    // is found.
    SpellSignals::SpellOrdersChanged.remove(Listener::bind<&SpellOrderHolderUI::OnSpellOrdersChanged>(*this));
}

void SpellOrderHolderUI::VisualAdjustment(bool init) {
    for (std::size_t k = 0; k < affectorHolders.size(); ++k) {
        SpellAffectorSlotEquipped* slot = affectorHolders[k].get();
        if (!slot) continue;
        // The slot asks its order through its own position, which Init may not have set yet.
        slot->_affectorIndex = static_cast<int>(k);
        slot->_spellOrderIndex = _spellOrderIndex;
        const SpellOrder* order = slot->GetSpellOrder();
        // An order with two affectors enables slots 0 and 1 and disables slot 2; a missing order
        // or list disables them all.
        const bool present = order && order->affectors && k < order->affectors->size();
        // Must come before setEnabled, since enabled() still tells the state of the previous
        // adjustment here.
        if (present && !init && !slot->enabled()) slot->Unlock();
        slot->setEnabled(present);
        if (!present) continue;
        if (const SpellAffectorDataBaseSo* card = slot->GetAffector()) slot->SetIcon(card->GetAffectorIcon(false));
    }
}

}  // namespace hexring
