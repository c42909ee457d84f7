/*
 * Turns a completed step bar into a spell unlock and reports progress on the bar to analytics. It
 * holds no unlock state of its own: both the unlock and the next spell's id are requested through
 * spell signals.
 */
#include "game/progression/spellbook/new_spell_unlock_step_slider.h"

#include "engine/scene/component_types.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/progression/spellbook/step_progress_text.h"
#include "game/run/level_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<NewSpellUnlockStepSlider> componentType("NewSpellUnlockStepSlider");

}  // namespace

void NewSpellUnlockStepSlider::OnStepCompleted() {
    // -1 asks for the next spell in the unlock order. The second signal follows because the
    // spell's flag is set only by the end of the first, so listeners that redraw now read it as
    // unlocked.
    SpellSignals::UnlockNewSpell.raise(-1);
    SpellSignals::SpellOrdersChanged.raise();
}

void NewSpellUnlockStepSlider::ThrowEvent(int stepLevel, int maxStepCount) {
    // Without a controller the look-up's empty answer, 0, would name the empty card.
    if (!SpellSignals::NextSpellId) return;
    const SpellDataSo* spells = ScriptableObjectManager::SpellData();
    SpellAffectorDataBaseSo* spell = nullptr;
    // No event is sent when the id, such as the -1 for nothing left to unlock, leads to no spell,
    // because the event needs its name.
    if (!spells || !spells->TryGetSpellAffectorById(SpellSignals::NextSpellId(), spell) || !spell) return;
    OsprelSignals::OsprelEvent.raise("new_spell_unlock_upgraded",
                                     {CustomParams("game_level", LevelManager::AnalyticsLevel()),
                                      CustomParams("spell_will_unlock", spell->affectorName),
                                      CustomParams("upgrade_progress", StepProgressText(stepLevel, maxStepCount))});
}

}  // namespace hexring
