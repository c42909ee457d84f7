/*
 * Lights as many pips as the loadout has card slots, and tweens the fill of pips beyond them.
 * Nothing is cached: both paths ask UnlockedSlotCount again, so they follow the loadout as it
 * stands. A new slot and the start of a game both lead to AdjustVisuals.
 */
#include "game/menus/hud/capacity_visualizer_ui.h"

#include <algorithm>
#include <cstddef>

#include "core/e_utilities.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_data_so.h"

namespace hexring {
namespace {

const engine::ComponentType<CapacityVisualizerUI> componentType("CapacityVisualizerUI");

using Handler = engine::Delegate<void()>;

}  // namespace

void CapacityVisualizerUI::awake() {
    SpellSignals::OnUnlockedNewSlot.add(Handler::bind<&CapacityVisualizerUI::AdjustVisuals>(*this));
    GameSignals::StartGameAction.add(Handler::bind<&CapacityVisualizerUI::AdjustVisuals>(*this));
}

void CapacityVisualizerUI::onDestroy() {
    SpellSignals::OnUnlockedNewSlot.remove(Handler::bind<&CapacityVisualizerUI::AdjustVisuals>(*this));
    GameSignals::StartGameAction.remove(Handler::bind<&CapacityVisualizerUI::AdjustVisuals>(*this));
}

// Counts down from the full size: 4 orders give 3 * 4 = 12 slots, and with 5 still to unlock the
// result is 7.
int CapacityVisualizerUI::UnlockedSlotCount() {
    SpellDataSo* spells = ScriptableObjectManager::SpellData();
    if (!spells) {
        engine::Log::error("CapacityVisualizerUI: no spell loadout to count the slots of");
        return 0;
    }
    const auto orders = static_cast<int>(spells->GetSpellOrders(true).size());
    return SlotsPerOrder * orders - spells->UnlockableCapacityCount(false);
}

void CapacityVisualizerUI::AdjustVisuals() {
    // The count comes from the loadout and the pips from the scene, so the clamp keeps the loop
    // inside the list when the two disagree.
    const auto lit = static_cast<std::size_t>(std::clamp(UnlockedSlotCount(), 0, static_cast<int>(slots.size())));
    for (std::size_t i = 0; i < lit; ++i) {
        engine::Image* pip = slots[i].get();
        if (!pip) continue;
        pip->setColor(FilledColor);
        pip->setFillAmount(1.0f);
    }
}

void CapacityVisualizerUI::SetFillAmountNextSlot(float fillAmount, int offset) {
    // With 7 slots and offset 0 this is index 7, the first pip that AdjustVisuals leaves unlit.
    const int index = offset + UnlockedSlotCount();
    if (index < 0 || index >= static_cast<int>(slots.size())) return;
    if (engine::Image* pip = slots[static_cast<std::size_t>(index)].get()) {
        kelvaro::EUtilities::TweenFillAmount(*pip, fillAmount, FillSeconds);
    }
}

}  // namespace hexring
