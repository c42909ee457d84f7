/*
 * Checks the three trial gates, which let the player try double hand, frenzy mode or a pet in the
 * level just before it is offered. SetUp writes the offer levels into the remote config, places a
 * player and records every signal the gates raise as text in claims. A test then sets the shown
 * level, builds a gate and steps once, after which the gate has either stayed and moved the player
 * or hidden itself. Config and level must both be set before the gate starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "game/foundation/config/records/double_hand_properties.h"
#include "game/foundation/config/records/frenzy_mode_properties.h"
#include "game/foundation/config/records/pet_properties.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/pet_signals.h"
#include "game/run/course/gates/interactable_double_hand_gate.h"
#include "game/run/course/gates/interactable_frenzy_mode_gate.h"
#include "game/run/course/gates/interactable_pet_gate.h"
#include "gate_fixture.h"

namespace {

using hexring::RemoteConfigContainer;

// The extra text is pasted into the fields object right after config, so it must begin with a
// comma. Left empty, it still gives valid JSON.
std::string trialGate(const char* type, const char* config, const std::string& extra = "") {
    return R"({"name": "Trial", "layer": 6, "position": {"x": 0, "y": 0, "z": 40},
      "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
        {"type": ")" + std::string(type) + R"(", "fields": {"config": "RemoteConfigs/)" + config + R"(")" + extra + R"(}}],
      "children": [{"name": "Rate", "components": [{"type": "Text"}]}]})";
}

// Every trial offered at shown level 3, the pet being pet 2; the player stands at z 5.
class TrialGates : public gate_testing::GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        // All three offer lists begin at level 3, so one shown level suits every trial. These
        // records replace whatever config was there before a gate is built.
        RemoteConfigContainer::AddValueOrUpdate("double_hand", hexring::DoubleHandProperties{0.75f, {3, 9}, 2});
        RemoteConfigContainer::AddValueOrUpdate("frenzy_mode", hexring::FrenzyModeProperties{1.5f, {3, 9}, 2});
        hexring::PetProperty pet;
        pet.index = 2;
        pet.offerLevel = 3;
        RemoteConfigContainer::AddValueOrUpdate("pets", hexring::PetProperties{2, 1.0f, {pet}});
        player = &build(R"({"name": "Player", "position": {"x": 1, "y": 0, "z": 5}, "components": [{"type": "PlayerController"}]})");
        using Flag = engine::Delegate<void(bool)>;
        // Switching a feature off is recorded as "-", so an unwanted off signal makes the
        // comparison of claims fail as well.
        hexring::PlayerSignals::SetDoublehandActive.add(Flag::callable(this, [this](bool on) { claims.push_back(on ? "double hand" : "-"); }));
        hexring::PlayerSignals::SetFrenzyModeActive.add(Flag::callable(this, [this](bool on) { claims.push_back(on ? "frenzy" : "-"); }));
        hexring::PetSignals::EquipPet.add(engine::Delegate<void(int, int)>::callable(
            this, [this](int index, int levels) { claims.push_back("pet " + std::to_string(index) + " for " + std::to_string(levels)); }));
    }

    engine::GameObject* player = nullptr;
    std::vector<std::string> claims;
};

// One trial: the component to build, the config file it names and the entry it must leave in
// claims when passed. For the pet, "pet 2 for 1" is index 2 for one level.
struct Trial {
    const char* type;
    const char* config;
    const char* claim;
};
const Trial kTrials[] = {
    {"InteractableDoubleHandGate", "DoubleHandRemoteConfig", "double hand"},
    {"InteractableFrenzyModeGate", "FrenzyModeRemoteConfig", "frenzy"},
    {"InteractablePetGate", "PetRemoteConfig", "pet 2 for 1"},
};

TEST_F(TrialGates, ATrialStandsOnlyInTheLevelBeforeItsOffer) {
    for (const Trial& t : kTrials) {
        for (int shown : {1, 2, 3}) {
            SCOPED_TRACE(std::string(t.type) + " at " + std::to_string(shown));
            // A standing gate moves the player to (0, 0, -20). Without this reset the case at
            // level 3 would start from there and its check for an unmoved player would fail.
            player->transform().setPosition({1, 0, 5});
            e().preferences().setInt(hexring::PlayerPrefsKeys::VirtualLevelInt, shown);
            engine::GameObject& gate = build(trialGate(t.type, t.config));
            step();
            // The offer is at 3, so the trial stands at 2; level 1 is too early and level 3 is the
            // offer itself.
            const bool stands = shown == 2;
            EXPECT_EQ(gate.activeSelf(), stands);
            EXPECT_EQ(player->transform().position(), stands ? engine::Vector3(0, 0, -20) : engine::Vector3(1, 0, 5));
            e().destroy(gate);
            step();
        }
    }
}

TEST_F(TrialGates, PassingATrialSwitchesItsFeatureOnOnceAndShotsChangeNothing) {
    e().preferences().setInt(hexring::PlayerPrefsKeys::VirtualLevelInt, 2);
    for (const Trial& t : kTrials) {
        SCOPED_TRACE(t.type);
        claims.clear();
        engine::GameObject& object = build(trialGate(t.type, t.config));
        step();
        auto& gate = *object.getComponent<hexring::OfferGateBase>();
        EXPECT_TRUE(gate.Interactable());
        // The gate accepts the shot, yet the claims compared below hold only the entry from the
        // pass.
        EXPECT_TRUE(shoot(gate, 9.0f));
        gate.InteractEnter();
        // The second pass must add nothing: claims holds exactly one entry, and the gate object
        // stays active.
        gate.InteractEnter();
        EXPECT_EQ(claims, (std::vector<std::string>{t.claim}));
        EXPECT_TRUE(object.activeSelf());
        e().destroy(object);
        step();
    }
}

TEST_F(TrialGates, TheFrenzyTrialShowsItsRate) {
    e().preferences().setInt(hexring::PlayerPrefsKeys::VirtualLevelInt, 2);
    // "Rate#Text" points at the Text component of the child named Rate. The number shown is the
    // 1.5 that SetUp put into the frenzy record.
    engine::GameObject& gate = build(trialGate("InteractableFrenzyModeGate", "FrenzyModeRemoteConfig", R"(, "txtFireRate": "Rate#Text")"));
    step();
    EXPECT_EQ(text(gate, "Rate"), "Spell Rate: x1.5");
}

// A list the remote document sent empty cannot place the trial: it hides and says so.
TEST_F(TrialGates, ATrialWithoutAnOfferLevelHides) {
    // Overwrites SetUp's records with empty lists before any gate is built. The level stays at 2,
    // where these trials would otherwise stand.
    RemoteConfigContainer::AddValueOrUpdate("double_hand", hexring::DoubleHandProperties{0.75f, {}, 2});
    RemoteConfigContainer::AddValueOrUpdate("frenzy_mode", hexring::FrenzyModeProperties{1.5f, {}, 2});
    RemoteConfigContainer::AddValueOrUpdate("pets", hexring::PetProperties{2, 1.0f, {}});
    e().preferences().setInt(hexring::PlayerPrefsKeys::VirtualLevelInt, 2);
    for (const Trial& t : kTrials) {
        SCOPED_TRACE(t.type);
        // Cleared for each trial, so the expected count of one belongs to this gate and not to
        // those before it.
        engine::Log::clear();
        engine::GameObject& gate = build(trialGate(t.type, t.config));
        step();
        EXPECT_FALSE(gate.activeSelf());
        EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "no offer level"), 1u);
        // No reset is needed in this loop, since a hidden trial leaves the player where SetUp put
        // it.
        EXPECT_EQ(player->transform().position(), engine::Vector3(1, 0, 5));
    }
}

}  // namespace
