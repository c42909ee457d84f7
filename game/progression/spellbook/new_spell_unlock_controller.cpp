/*
 * Decides which spell is unlocked next and, once none is locked, whose stack limit grows instead.
 * The unlock order is filtered into a list when the component awakes, and unlocking, stack raising
 * and autofill all work from that list. Progress lives in preferences: a flag and a stack limit
 * for each spell, a count of unlocks, and the place of the next stack raise. Other code reaches
 * the controller through signals, one of which returns the next spell's id.
 */
#include "game/progression/spellbook/new_spell_unlock_controller.h"

#include <string>

#include "core/ext.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/run/level_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<NewSpellUnlockController> componentType("NewSpellUnlockController");

using IndexHandler = engine::Delegate<void(int)>;
using IdProvider = engine::Delegate<int()>;
using SaveHandler = engine::Delegate<void(bool)>;

engine::Preferences& preferences() { return engine::Engine::current().preferences(); }

bool isUnlocked(int id) { return preferences().getInt(PlayerPrefsKeys::IsUnlockedSpell(id), 0) == 1; }

int stackLimit(int id) {
    return preferences().getInt(PlayerPrefsKeys::SpellMaxStackInt(id), PlayerPrefsKeys::SpellMaxStackDefault);
}

}  // namespace

void NewSpellUnlockController::awake() {
    // The empty card is always there to place.
    preferences().setInt(PlayerPrefsKeys::IsUnlockedSpell(0), 1);
    // The list must exist before the signals are connected, because their handlers read it.
    BuildList();
    Register(true);
}

void NewSpellUnlockController::onDestroy() { Register(false); }

// Adding and removing share the same three bindings, so whatever awake connects, onDestroy
// disconnects.
void NewSpellUnlockController::Register(bool adding) {
    const auto unlock = IndexHandler::bind<&NewSpellUnlockController::UnlockNewSpell>(*this);
    const auto next = IdProvider::bind<&NewSpellUnlockController::NextUnlockSpellId>(*this);
    const auto autofill = SaveHandler::bind<&NewSpellUnlockController::AutofillAllSpellOrderSlots>(*this);
    if (adding) {
        SpellSignals::UnlockNewSpell.add(unlock);
        SpellSignals::NextSpellId.add(next);
        SpellSignals::AutofillAllSpellOrderSlots.add(autofill);
    } else {
        SpellSignals::UnlockNewSpell.remove(unlock);
        SpellSignals::NextSpellId.remove(next);
        SpellSignals::AutofillAllSpellOrderSlots.remove(autofill);
    }
}

void NewSpellUnlockController::BuildList() {
    // Cleared before the configuration is checked, so a missing one leaves an empty list: no next
    // spell is found and autofill places nothing.
    spellAffectorsToUnlock.clear();
    const SpellUnlockOrderRemoteConfig* config = spellUnlockOrderRemoteConfig.get();
    if (!config) {
        engine::Log::error("NewSpellUnlockController: the spell unlock order is missing (" +
                           spellUnlockOrderRemoteConfig.path() + ")");
        return;
    }
    for (const auto& entry : config->RemoteProperties().spellUnlockOrders) {
        SpellAffectorDataBaseSo* spell = entry.GetSpell();
        // Places are counted after this filter. If the second of three configured spells is not
        // for the inventory, index 1 means the third.
        if (spell && spell->addInventory) spellAffectorsToUnlock.emplace_back(spell);
    }
}

int NewSpellUnlockController::NextUnlockSpellId() {
    // The search starts at the front on each call, so spells unlocked out of turn are passed over.
    // With ids 4, 7 and 9 in the list and 4 and 9 unlocked, the answer is 7.
    for (const auto& ref : spellAffectorsToUnlock) {
        const SpellAffectorDataBaseSo* spell = ref.get();
        const int id = spell ? spell->GetAffectorId() : -1;
        if (id >= 0 && !isUnlocked(id)) return id;
    }
    return -1;
}

void NewSpellUnlockController::UnlockNewSpell(int overrideIndex) {
    SpellDataSo* spells = ScriptableObjectManager::SpellData();
    if (!spells) return;
    // Once the spell data counts no locked spell, the call raises a stack limit instead, even if
    // an index was given.
    if (spells->GetLockedAffectorCount() < 1) {
        IncreaseSpellStack();
        return;
    }
    int id = NextUnlockSpellId();
    // A given place replaces the next spell in order. An empty entry there gives -1 and ends the
    // call below without an unlock.
    if (overrideIndex >= 0) {
        if (static_cast<std::size_t>(overrideIndex) >= spellAffectorsToUnlock.size()) {
            engine::Log::error("NewSpellUnlockController: no entry " + std::to_string(overrideIndex) +
                               " in an unlock order of " + std::to_string(spellAffectorsToUnlock.size()) +
                               "; nothing is unlocked");
            return;
        }
        const SpellAffectorDataBaseSo* chosen = spellAffectorsToUnlock[static_cast<std::size_t>(overrideIndex)].get();
        id = chosen ? chosen->GetAffectorId() : -1;
    }
    if (id < 0) return;
    SpellAffectorDataBaseSo* spell = nullptr;
    if (spells->TryGetSpellAffectorById(id, spell) && spell) {
        // Raised while the spell still reads as locked; the caller redraws afterwards.
        SpellSignals::OnUnlockedNewSpell.raise(*spell);
        // IncreaseSpellStack does nothing while this count is zero.
        preferences().setInt(PlayerPrefsKeys::UnlockedSpellCountInt,
                             preferences().getInt(PlayerPrefsKeys::UnlockedSpellCountInt, 0) + 1);
        OsprelSignals::OsprelEvent.raise("new_spell_unlocked", {CustomParams("spell_name", spell->affectorName),
                                                                CustomParams("game_level", LevelManager::AnalyticsLevel())});
    }
    // Written even when the spell data does not know the id. Such an entry raises no signal and is
    // not counted, but NextUnlockSpellId moves past it at the next call.
    preferences().setInt(PlayerPrefsKeys::IsUnlockedSpell(id), 1);
}

void NewSpellUnlockController::IncreaseSpellStack() {
    if (preferences().getInt(PlayerPrefsKeys::UnlockedSpellCountInt, 0) <= 0) return;
    const auto count = static_cast<int>(spellAffectorsToUnlock.size());
    // This has to come before the remainders below, which would otherwise divide by zero.
    if (count == 0) {
        engine::Log::error("NewSpellUnlockController: the unlock order is empty; no stack is raised");
        return;
    }
    const int stored = preferences().getInt(PlayerPrefsKeys::SpellStackFlagInt, 0);
    // The list may have become shorter through remote configuration since the place was saved.
    const int index = (stored % count + count) % count;
    if (index != stored) {
        engine::Log::warning("NewSpellUnlockController: the saved stack place " + std::to_string(stored) +
                             " is outside an unlock order of " + std::to_string(count) + "; it reads as " +
                             std::to_string(index));
    }
    const SpellAffectorDataBaseSo* spell = spellAffectorsToUnlock[static_cast<std::size_t>(index)].get();
    const int id = spell ? spell->GetAffectorId() : -1;
    // An entry without a usable spell raises no limit, yet the place still moves on, so it cannot
    // block the cycle.
    if (id >= 0) preferences().setInt(PlayerPrefsKeys::SpellMaxStackInt(id), stackLimit(id) + 1);
    // The place wraps at the end: with a count of 5, place 4 is followed by 0.
    preferences().setInt(PlayerPrefsKeys::SpellStackFlagInt, (index + 1) % count);
    SpellSignals::SpellOrdersChanged.raise();
}

void NewSpellUnlockController::AutofillAllSpellOrderSlots(bool save) {
    SpellDataSo* spells = ScriptableObjectManager::SpellData();
    if (!spells) return;
    // A copy is shuffled because the member's order decides the next unlock and what an index
    // means.
    auto shuffled = spellAffectorsToUnlock;
    kelvaro::Ext::Shuffle(shuffled);
    for (const auto& ref : shuffled) {
        SpellAffectorDataBaseSo* spell = ref.get();
        const int id = spell ? spell->GetAffectorId() : -1;
        if (id < 0 || !isUnlocked(id)) continue;
        // A call that finds no slot changes nothing, so the ones after it would not either.
        for (int copy = 0, limit = stackLimit(id); copy < limit; ++copy) {
            if (!spells->TryAddOrLevelUpSpellAffector(spell, save)) break;
        }
    }
    // Raised once after the whole fill, and also when nothing was placed.
    SpellSignals::SpellOrdersChanged.raise();
}

}  // namespace hexring
