/*
 * Turns a completed group of capacity steps into one more order slot and reports the progress to
 * analytics. The spell data opens the slot and knows how many can still be opened; this class
 * keeps no count of its own.
 */
#include "game/progression/spellbook/spell_capacity_step_slider.h"

#include "engine/scene/component_types.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/progression/spellbook/step_progress_text.h"
#include "game/run/level_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<SpellCapacityStepSlider> componentType("SpellCapacityStepSlider");

// The slots of all orders together. ThrowEvent subtracts those still to be opened: with, say, 20
// in all and 12 left, it reports 8.
constexpr int AllSlots = ConstValues::SpellOrderCount * ConstValues::MaxSpellOrderCapacity;

}  // namespace

void SpellCapacityStepSlider::OnStepCompleted() {
    if (SpellDataSo* spells = ScriptableObjectManager::SpellData()) spells->TryAddSpellCapacity(true);
}

void SpellCapacityStepSlider::ThrowEvent(int stepLevel, int maxStepCount) {
    SpellDataSo* spells = ScriptableObjectManager::SpellData();
    if (!spells) return;
    OsprelSignals::OsprelEvent.raise(
        "spell_capacity_upgraded",
        {CustomParams("game_level", LevelManager::AnalyticsLevel()),
         CustomParams("unlocked_spell_capacity", AllSlots - spells->UnlockableCapacityCount(true)),
         CustomParams("upgrade_progress", StepProgressText(stepLevel, maxStepCount))});
}

}  // namespace hexring
