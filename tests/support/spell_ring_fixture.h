#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/data/object_document.h"
#include "engine/scene/game_object.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/stats/boundaries_data.h"
#include "game/run/combat/hexring_controller.h"
#include "game/run/combat/spell_holder.h"
#include "support/child_named.h"
#include "support/loadout_fixture.h"

namespace ring_testing {

// One orb template for every test card, so that the holders lend each other the same copies.
inline const char* kOrb = R"({"name": "Orb", "children": [{"name": "Visual",
  "components": [{"type": "MeshRenderer", "fields": {"shape": 1, "materials": [{"shader": "Lit"}]}}]}]})";

// A ring of four holders, holder i a quarter turn further round than holder i - 1.
inline engine::Json ringDocument() {
    const float r = 1.0f;
    const float positions[4][3] = {{0, 0, r}, {r, 0, 0}, {0, 0, -r}, {-r, 0, 0}};
    engine::Json holders = engine::Json::array();
    engine::Json refs = engine::Json::array();
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Holder" + std::to_string(i);
        holders.push_back({{"name", name},
                           {"position", {{"x", positions[i][0]}, {"y", positions[i][1]}, {"z", positions[i][2]}}},
                           {"components", {{{"type", "SpellHolder"}, {"fields", {{"holder", "Turn/" + name + "/Orbs"}}}}}},
                           {"children", {{{"name", "Orbs"}, {"position", {{"x", 0}, {"y", -0.2}, {"z", 0}}}}}}});
        refs.push_back("Turn/" + name + "#SpellHolder");
    }
    return {{"name", "Ring"},
            {"position", {{"x", 0}, {"y", 2}, {"z", 1}}},
            {"components", {{{"type", "HexringController"}, {"fields", {{"rotationRef", "Turn"}, {"spellHolders", refs}}}}}},
            {"children", {{{"name", "Turn"}, {"children", holders}}}}};
}

// The test card table, every card showing the test orb, and the shipped stat bounds and highlight.
class SpellRingFixture : public testing_support::LoadoutFixture {
protected:
    void SetUp() override {
        LoadoutFixture::SetUp();
        content.copyShipped("Data/BoundariesData.json");
        content.copyShipped("Materials");
        content.write("Tests/Orb", kOrb);
        for (int id = 0; id <= testing_support::cards::Evolve0; ++id) card(id)->affectorPrefab = "Tests/Orb";
    }
    void TearDown() override {
        hexring::RemoteConfigContainer::EvolveInterval = 8;
        LoadoutFixture::TearDown();
    }

    // The orders as the saved loadout, which the ring reloads when it is made.
    void saveOrders(std::initializer_list<std::vector<int>> orders) {
        setOrders(orders);
        data().Save();
    }
    hexring::HexringController& buildRing() {
        ringObject = &engine::ObjectDocument::instantiate(ringDocument());
        return ring();
    }
    hexring::HexringController& ring() { return *ringObject->getComponent<hexring::HexringController>(); }
    engine::GameObject& turning() { return testing_support::child(*ringObject, "Turn"); }
    hexring::SpellHolder& holder(int i) {
        return *testing_support::child(turning(), "Holder" + std::to_string(i)).getComponent<hexring::SpellHolder>();
    }
    static float fireRateBound() {
        return hexring::ScriptableObjectManager::BoundariesData()->GetBoundariesByGateType(hexring::GateType::FireRate).max;
    }

    engine::GameObject* ringObject = nullptr;
};

}  // namespace ring_testing
