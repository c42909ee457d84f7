#pragma once

#include <tuple>
#include <vector>

#include "engine/data/asset_ref.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "game/foundation/config/assets/spell_unlock_order_remote_config.h"
#include "game/foundation/spells/spell_affector_data_base_so.h"

namespace hexring {

// The spell unlock order at run time: unlocks the next spell (or one a purchase names by its place
// in the list), raises the stack limits in turn once every spell is unlocked, names the next spell,
// and fills every order slot for the spell book's autofill. What it changes is in preferences.
class NewSpellUnlockController : public engine::ComponentOf<NewSpellUnlockController> {
public:
    engine::AssetRef<SpellUnlockOrderRemoteConfig> spellUnlockOrderRemoteConfig;
    // The resolved unlock order's spells that exist and belong to the inventory; built when the
    // controller is created. Unlock indexes refer to this list.
    std::vector<engine::Ref<SpellAffectorDataBaseSo>> spellAffectorsToUnlock;

    static constexpr auto fields() {
        return std::make_tuple(
            engine::field("spellUnlockOrderRemoteConfig", &NewSpellUnlockController::spellUnlockOrderRemoteConfig));
    }

    // -1 unlocks the next locked spell of the list; a place outside the list unlocks nothing.
    void UnlockNewSpell(int overrideIndex);
    // The first spell of the list still locked; -1 when there is none.
    int NextUnlockSpellId();
    // Every unlocked spell of the list, shuffled, up to its stack limit, into the free slots.
    void AutofillAllSpellOrderSlots(bool save);
    // One more copy of the list's spells in turn, cycling; only after an unlock has happened.
    void IncreaseSpellStack();

protected:
    void awake() override;
    void onDestroy() override;

private:
    void BuildList();
    void Register(bool adding);
};

}  // namespace hexring
