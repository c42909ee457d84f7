/*
 * Connects the menu's upgrade rows to the rest of the game. On awake it hands the assets of the
 * stat upgrades to StatUpgradeValues, and on destruction it withdraws them. On start it adds
 * listeners that announce stat changes, and gives some rows conditions. The rows call those
 * conditions when they redraw or are clicked, so the answers follow the current save and spell
 * data.
 */
#include "game/progression/upgrades/upgrade_manager.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/foundation/stats/stat_upgrade_values.h"
#include "game/progression/spellbook/spell_fake_locked_manager.h"
#include "game/progression/spellbook/spellbook_ui.h"
#include "game/run/combat/spell_scroll_controller.h"

namespace hexring {
namespace {

const engine::ComponentType<UpgradeManager> componentType("UpgradeManager");

using Kind = StatUpgradeValues::Kind;
using UpgradeListener = engine::Delegate<void(UpgradeDataBase&)>;

// A stat upgrade's change makes the shooting recompute its stats.
void recomputeOn(const engine::Ref<UpgradeElement>& element, GateType gate, const void* owner) {
    if (UpgradeElement* e = element.get()) {
        // The gate is captured by value because the listener runs long after this function has
        // returned.
        e->onUpgrade.addListener(
            UpgradeListener::callable(owner, [gate](UpgradeDataBase&) { PlayerSignals::AddBulletArgs.raise(gate, 0.0f); }));
    }
}

}  // namespace

void UpgradeManager::awake() { Answer(true); }

void UpgradeManager::onDestroy() { Answer(false); }

// With false, null is passed for all five kinds, so no asset stays registered through a manager
// that is gone. An unset row gives null for its kind too.
void UpgradeManager::Answer(bool answering) {
    const std::pair<Kind, const engine::Ref<UpgradeElement>*> kinds[] = {
        {Kind::Power, &power}, {Kind::FireRate, &fireRate}, {Kind::FireRange, &fireRange},
        {Kind::WandProgress, &progress}, {Kind::Income, &income}};
    for (const auto& [kind, element] : kinds) {
        UpgradeElement* e = element->get();
        StatUpgradeValues::Answer(kind, answering && e ? e->UpgradeData() : nullptr);
    }
}

// Just three of the five answered stats get the recompute listener; a level of progress or income
// raises no bullet signal from here.
void UpgradeManager::start() {
    recomputeOn(power, GateType::Power, this);
    recomputeOn(fireRate, GateType::FireRate, this);
    recomputeOn(fireRange, GateType::FireRange, this);
    if (UpgradeElement* e = spellCapacity.get()) {
        // Missing spell data or a count of 0 fails the condition, and the row then shows MAX and
        // sells nothing.
        e->purchaseCondition = [](UpgradeElement&) {
            SpellDataSo* spells = ScriptableObjectManager::SpellData();
            return spells && spells->UnlockableCapacityCount(true) > 0;
        };
    }
    if (UpgradeElement* e = newSpellUnlock.get()) {
        // Being true throughout, this keeps the price on show while no spell can be unlocked; the
        // refusal comes on the click instead, with the message below.
        e->purchaseCondition = [](UpgradeElement&) { return true; };
        const engine::Ref<UpgradeManager> self(*this);
        // The Ref lets the condition outlive the manager: once it is gone the answer is false.
        e->interactableCondition = [self](UpgradeElement&) { return self && self->NewSpellUnlockable(); };
        e->interactableDisableMessage = NextChapterMessage;
    }
    // A further wand must exist.
    if (UpgradeElement* e = progress.get()) {
        e->purchaseCondition = [](UpgradeElement&) {
            const int level = engine::Engine::current().preferences().getInt(PlayerPrefsKeys::WandLevelInt, 0);
            // Wand levels count from zero: with 5 wands, level 3 may still be raised and level 4
            // is the last.
            return level < SpellScrollController::WandLevelCount() - 1;
        };
    }
}

bool UpgradeManager::NewSpellUnlockable() {
    engine::GameObject* book = _spellbookUI.get();
    SpellbookUI* spellbook = book ? book->getComponent<SpellbookUI>() : nullptr;
    // Without a book the question cannot be settled, so the answer is yes and the purchase is not
    // blocked.
    if (!spellbook) {
        engine::Log::error("UpgradeManager: no spell book to tell whether a new spell can be unlocked");
        return true;
    }
    for (const auto& ref : spellbook->InventorySlotList()) {
        const SpellAffectorSlotInventory* slot = ref.get();
        const SpellAffectorDataBaseSo* spell = slot ? slot->spellAffector.get() : nullptr;
        if (!spell || !slot->IsLocked()) continue;
        const SpellAffectorDataBaseSo* base = spell->GetBaseAffector();
        // A spell with a base is looked up under the base's name, one without under its own. The
        // first locked spell not held back settles the answer.
        if (!SpellFakeLockedManager::IsSpellLocked((base ? base : spell)->affectorName)) return true;
    }
    const auto held = SpellFakeLockedManager::GetList();
    // An empty list gives true; a single entry not yet unlocked gives false.
    return std::none_of(held.begin(), held.end(), [](const AffectorChapterMap& entry) { return !entry.isUnlocked; });
}

}  // namespace hexring
