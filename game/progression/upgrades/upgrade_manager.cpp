#include "game/progression/upgrades/upgrade_manager.h"

#include <utility>

#include "engine/engine.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/foundation/stats/stat_upgrade_values.h"
#include "game/run/combat/spell_scroll_controller.h"

namespace hexring {
namespace {

const engine::ComponentType<UpgradeManager> componentType("UpgradeManager");

using Kind = StatUpgradeValues::Kind;
using UpgradeListener = engine::Delegate<void(UpgradeDataBase&)>;

// A stat upgrade's change makes the shooting recompute its stats.
void recomputeOn(const engine::Ref<UpgradeElement>& element, GateType gate, const void* owner) {
    if (UpgradeElement* e = element.get()) {
        e->onUpgrade.addListener(
            UpgradeListener::callable(owner, [gate](UpgradeDataBase&) { PlayerSignals::AddBulletArgs.raise(gate, 0.0f); }));
    }
}

}  // namespace

void UpgradeManager::awake() { Answer(true); }

void UpgradeManager::onDestroy() { Answer(false); }

void UpgradeManager::Answer(bool answering) {
    const std::pair<Kind, const engine::Ref<UpgradeElement>*> kinds[] = {
        {Kind::Power, &power}, {Kind::FireRate, &fireRate}, {Kind::FireRange, &fireRange},
        {Kind::WandProgress, &progress}, {Kind::Income, &income}};
    for (const auto& [kind, element] : kinds) {
        UpgradeElement* e = element->get();
        StatUpgradeValues::Answer(kind, answering && e ? e->UpgradeData() : nullptr);
    }
}

void UpgradeManager::start() {
    recomputeOn(power, GateType::Power, this);
    recomputeOn(fireRate, GateType::FireRate, this);
    recomputeOn(fireRange, GateType::FireRange, this);
    if (UpgradeElement* e = spellCapacity.get()) {
        e->purchaseCondition = [](UpgradeElement&) {
            SpellDataSo* spells = ScriptableObjectManager::SpellData();
            return spells && spells->UnlockableCapacityCount(true) > 0;
        };
    }
    if (UpgradeElement* e = newSpellUnlock.get()) {
        e->purchaseCondition = [](UpgradeElement&) { return true; };
        // Which spells wait for a later chapter comes with the spell book; until then none does.
        e->interactableDisableMessage = NextChapterMessage;
    }
    // A further wand must exist.
    if (UpgradeElement* e = progress.get()) {
        e->purchaseCondition = [](UpgradeElement&) {
            const int level = engine::Engine::current().preferences().getInt(PlayerPrefsKeys::WandLevelInt, 0);
            return level < SpellScrollController::WandLevelCount() - 1;
        };
    }
}

}  // namespace hexring
