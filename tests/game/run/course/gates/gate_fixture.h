/*
 * Shared ground for the gate tests: JSON builders for gates and a fixture that records what the
 * gates send out. gateDocument() joins the common parts with a gate type's own fields and
 * children, and statGateDocument() uses it for the two templates that SetUp() writes, one with its
 * lock standing and one with it hidden. statGateNode() places those templates by name, so its
 * nodes can be built only after SetUp() has run. Shots go in through shoot(), and the stat gains
 * and analytics events raised meanwhile collect in gains and events.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/data/json_value.h"
#include "engine/data/object_document.h"
#include "engine/rendering/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "engine/ui/text.h"
#include "game/foundation/config/records/gate_spell_properties.h"
#include "game/foundation/config/records/gate_stat_properties.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/stats/gate_type.h"
#include "game/run/combat/i_bullet_interact.h"
#include "support/child_named.h"
#include "support/combat_fixture.h"

namespace gate_testing {

// Level 0 from nothing, level 1 at 10, level 2 (the top) at 30.
inline const std::vector<hexring::RequiredHitRewardPair> kSteps{{0, 1}, {10, 2}, {20, 3}};

// A lock of four clips, each a second long, in front of the gate that holds it.
inline std::string lockNode(bool active) {
    std::string clips;
    std::string refs;
    // A clip is written twice, as a child node and as a reference such as
    // Lock/Clip0#ClipAnimation, so the names in the two lists must agree.
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Clip" + std::to_string(i);
        if (i > 0) {
            clips += ", ";
            refs += ", ";
        }
        clips += R"({"name": ")" + name + R"(", "components": [{"type": "ClipAnimation", "fields": {"clip": {"length": 1.0}}}]})";
        refs += R"("Lock/)" + name + R"(#ClipAnimation")";
    }
    // The references start with Lock because they are resolved from the gate above, so this node
    // works only as a child of the gate and under this name.
    return R"({"name": "Lock", "layer": 6, "active": )" + std::string(active ? "true" : "false") +
           R"(, "position": {"x": 0, "y": 0, "z": -0.5},
      "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
        {"type": "ClosedGate", "fields": {"slider": "Lock/Bar#Slider", "coll": "Lock#BoxCollider", "unlockAnimations": [)" +
           refs + R"(]}}],
      "children": [{"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Slider", "fields": {"value": 1}}]}, )" +
           clips + "]}";
}

// The parts every gate of the tests has: its collider on the target layer, its bar, what shows
// when it is maxed, and its lock, standing or hidden.
inline std::string gateDocument(const std::string& type, const std::string& fields, const std::string& children, bool locked) {
    // Both fields and children are spliced in after a comma, so neither may be empty or start with
    // a comma itself. The lock is part of the gate in either case; locked only decides whether it
    // starts out active.
    return R"({"name": "Gate", "layer": 6,
      "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "size": {"x": 2, "y": 3, "z": 0.5}}},
        {"type": ")" + type + R"(", "fields": {"progressSlider": "Bar#Slider", "maxedObject": "Maxed", "closedGate": "Lock", )" +
           fields + R"(}}],
      "children": [{"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Slider"}]},
        {"name": "Maxed", "active": false}, )" +
           lockNode(locked) + ", " + children + "]}";
}

inline std::string label(const char* name) {
    return R"({"name": ")" + std::string(name) + R"(", "components": [{"type": "Text"}]})";
}

inline std::string statGateDocument(bool locked) {
    const std::string fields = R"("config": "RemoteConfigs/GateStatRemoteConfig", "ID": 3, "redGate": "Red", "greenGate": "Green",
      "txtValue": "Value#Text", "txtReward": "Reward#Text", "txtCurrentLevel": "Current#Text", "txtNextLevel": "Next#Text",
      "txtNames": ["Name#Text", "Title#Text"])";
    std::string children = R"({"name": "Red"}, {"name": "Green"})";
    // These names must match the text references in fields, or a reference would point at no
    // child.
    for (const char* text : {"Value", "Reward", "Current", "Next", "Name", "Title"}) children += ", " + label(text);
    return gateDocument("InteractableGateStat", fields, children, locked);
}

// A stat gate of the tests placed under that name, with its value and stat, at x.
inline std::string statGateNode(const std::string& name, float value, hexring::GateType type, bool locked = false,
                                float x = 0.0f) {
    // The node names a template and overrides just the value and the stat. The stat is written as
    // its enum number, and std::to_string gives floats six decimals, so 0.25 goes in as 0.250000.
    return R"({"template": "Gates/)" + std::string(locked ? "StatLocked" : "Stat") + R"(", "name": ")" + name +
           R"(", "position": {"x": )" + std::to_string(x) + R"(, "y": 0, "z": 10},
      "overrides": {"InteractableGateStat": {"value": )" + std::to_string(value) +
           R"(, "gateType": )" + std::to_string(static_cast<int>(type)) + "}}}";
}

// Stat gates that gain at most 20 and spell gates that leak 2 a second, both on kSteps; every
// stat gain and analytics event is noted.
class GateFixture : public combat_testing::CombatFixture {
protected:
    // One stat gain as signalled. The defaulted equality lets a test compare gains with an
    // expected list in one check.
    struct Gain {
        hexring::GateType type;
        float value;
        bool operator==(const Gain&) const = default;
    };
    struct Event {
        std::string type;
        std::vector<hexring::CustomParams> params;
    };

    void SetUp() override {
        CombatFixture::SetUp();
        content.write("Gates/Stat", statGateDocument(false));
        content.write("Gates/StatLocked", statGateDocument(true));
        // Set after the base set-up, so these figures replace whatever is stored under the same
        // keys.
        hexring::RemoteConfigContainer::AddValueOrUpdate("gate_stat", hexring::GateStatProperties{20, kSteps});
        hexring::RemoteConfigContainer::AddValueOrUpdate("gate_spell", hexring::GateSpellProperties{5, kSteps, 2.0f, 0.25f});
        // Both listeners capture this and append to the members below, so they are tied to the
        // life of the fixture.
        hexring::PlayerSignals::AddBulletArgs.add(engine::Delegate<void(hexring::GateType, float)>::callable(
            this, [this](hexring::GateType type, float value) { gains.push_back({type, value}); }));
        hexring::OsprelSignals::OsprelEvent.add(
            engine::Delegate<void(const std::string&, const std::vector<hexring::CustomParams>&)>::callable(
                this, [this](const std::string& type, const std::vector<hexring::CustomParams>& params) {
                    events.push_back({type, params});
                }));
    }
    void TearDown() override {
        // The container is static, so its entries would otherwise carry over into the next test.
        hexring::RemoteConfigContainer::RemoteKeyValuePairs.clear();
        CombatFixture::TearDown();
    }

    static engine::GameObject& build(const std::string& document) {
        return engine::ObjectDocument::instantiate(engine::Json::parse(document));
    }
    template <class Gate>
    static Gate& gateOf(engine::GameObject& object) {
        auto* gate = object.getComponent<Gate>();
        EXPECT_NE(gate, nullptr) << object.name();
        return *gate;
    }

    // A shot of that power; true when it counted.
    bool shoot(hexring::IBulletInteract& target, float power = 1.0f) {
        // The result is read only from a finished task: a shot still pending fails the expectation
        // and comes back as not counted.
        engine::Task<bool> hit = target.InteractWithBullet(stats(10.0f, power));
        EXPECT_TRUE(hit.isDone());
        return hit.isDone() && hit.result();
    }

    static std::string text(engine::GameObject& root, const char* name) {
        return testing_support::child(root, name).getComponent<engine::Text>()->text();
    }
    static bool shown(engine::GameObject& root, const char* name) { return testing_support::child(root, name).activeSelf(); }

    // Effects of that name playing now.
    std::size_t effects(const std::string& name) {
        std::size_t n = 0;
        for (auto* system : e().world().findObjectsOfType<engine::ParticleSystem>()) {
            // The condition adds 0 or 1. Effects hidden by themselves or by a parent are left out,
            // and matching by prefix also counts objects whose name carries a suffix.
            n += system->gameObject().activeInHierarchy() && system->gameObject().name().starts_with(name);
        }
        return n;
    }

    // One entry per signal, in the order raised; nothing clears it during a test, so later checks
    // see earlier gains too.
    std::vector<Gain> gains;
    std::vector<Event> events;
};

}  // namespace gate_testing
