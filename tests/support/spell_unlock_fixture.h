#pragma once

#include <string>
#include <vector>

#include "engine/data/object_document.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/progression/spellbook/new_spell_unlock_controller.h"
#include "support/analytics_line.h"
#include "support/loadout_fixture.h"

namespace testing_support {

// The test card table with an unlock order of its own, "RemoteConfigs/SpellUnlockOrder":
//   Fire0, Air0, Water0, then Fire1 (not an inventory card) and 99 (no card), both left out, and
//   Earth0; so the controller's list is Fire0, Air0, Water0, Earth0.
// Analytics events are noted as "name(param=value, ...)" in `events`, after the loadout's signals.
class SpellUnlockFixture : public LoadoutFixture {
protected:
    static constexpr const char* OrderPath = "RemoteConfigs/SpellUnlockOrder";

    void SetUp() override {
        LoadoutFixture::SetUp();
        content.write(OrderPath, R"({"$type": "SpellUnlockOrderRemoteConfig", "remoteConfigKey": "spell_unlock_order",
            "defaultProperties": {"spellUnlockOrders": [{"spellId": 1}, {"spellId": 4}, {"spellId": 6},
            {"spellId": 2}, {"spellId": 99}, {"spellId": 7}]}})");
        hexring::OsprelSignals::OsprelEvent.add(
            engine::Delegate<void(const std::string&, const std::vector<hexring::CustomParams>&)>::callable(
                this, [this](const std::string& type, const std::vector<hexring::CustomParams>& parameters) {
                    events.push_back(analyticsLine(type, parameters));
                }));
    }

    hexring::NewSpellUnlockController& controller() {
        auto& object = engine::ObjectDocument::instantiate(
            {{"name", "SpellUnlock"},
             {"components", {{{"type", "NewSpellUnlockController"}, {"fields", {{"spellUnlockOrderRemoteConfig", OrderPath}}}}}}});
        return *object.getComponent<hexring::NewSpellUnlockController>();
    }

    int pref(const std::string& key, int fallback = 0) { return e().preferences().getInt(key, fallback); }
    bool unlocked(int id) { return pref(hexring::PlayerPrefsKeys::IsUnlockedSpell(id)) == 1; }
    void unlock(std::initializer_list<int> ids) {
        for (int id : ids) e().preferences().setInt(hexring::PlayerPrefsKeys::IsUnlockedSpell(id), 1);
    }
    int stackLimit(int id) {
        return pref(hexring::PlayerPrefsKeys::SpellMaxStackInt(id), hexring::PlayerPrefsKeys::SpellMaxStackDefault);
    }

    std::vector<std::string> events;
};

}  // namespace testing_support
