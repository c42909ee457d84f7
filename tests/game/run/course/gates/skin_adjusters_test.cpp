/*
 * Checks how three adjusters dress one gate: a look and a header chosen by the arena, and a frame
 * material chosen by the accepted offers. The chapter counter leads to an arena through the boss
 * manager, and the accepted count picks the entry within a list. One table of looks serves both
 * tests: the first builds a new gate for each row, the second keeps one gate and redresses it
 * through the evolve signals. Counters must be set before the gate is built or the signal is
 * raised, as that is when they take effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rendering/material.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/player_signals.h"
#include "gate_fixture.h"

namespace {

using hexring::PlayerPrefsKeys;
using hexring::PlayerSignals;

// Looks and headers for the stone and tree arenas only, two looks each; two spell-gate skins.
const char* kDressedGate = R"({"name": "Gate",
  "components": [
    {"type": "StatGateSkinAdjuster", "fields": {"statEnvPairs": [
      {"environment": [0, 1, 2], "skin": ["Stone0", "Stone1"]},
      {"environment": [3, 4, 5], "skin": ["Tree0", "Tree1"]}]}},
    {"type": "StatGateHeaderGameObjectAdjuster", "fields": {"statGateHeaderPairs": [
      {"environment": [0, 1, 2], "txtHeader": "StoneHeader"},
      {"environment": [3, 4, 5, 6], "txtHeader": "OtherHeader"}]}},
    {"type": "SpellGateSkinAdjuster", "fields": {"gateRenderer": "Frame#MeshRenderer",
      "allSkins": [{"shader": "Plain"}, {"shader": "Evolved"}]}}],
  "children": [{"name": "Stone0"}, {"name": "Stone1"}, {"name": "Tree0"}, {"name": "Tree1"},
    {"name": "StoneHeader"}, {"name": "OtherHeader"},
    {"name": "Frame", "components": [{"type": "MeshRenderer"}]}]})";

class SkinAdjusters : public gate_testing::GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        build(R"({"name": "Bosses", "components": [{"type": "BossManager"}]})");
    }
    // The shipped boss order fights chapter 0 among stones, 1 among trees, 2 in the temple.
    void setCounters(int chapter, int accepted) {
        // One accepted number feeds both the stat gate and the spell gate counters, so a single
        // table row fixes the look and the frame together.
        e().preferences().setInt(PlayerPrefsKeys::SuccessLevelCountInt, chapter);
        e().preferences().setInt(PlayerPrefsKeys::StatGateCapacityOfferAcceptCountInt, accepted);
        e().preferences().setInt(PlayerPrefsKeys::SpellGateEvolveLevelInt, accepted);
    }
    static std::vector<std::string> shownChildren(engine::GameObject& gate) {
        std::vector<std::string> names;
        for (const auto& c : gate.children()) {
            // Frame is left out because it carries the spell skin and is not one of the looks or
            // headers being switched.
            if (c->activeSelf() && c->name() != "Frame") names.push_back(c->name());
        }
        return names;
    }
    static std::string skin(engine::GameObject& gate) {
        // A renderer without a material reads as "none", which matches no row and so fails
        // cleanly.
        const engine::Material* m = testing_support::child(gate, "Frame").getComponent<engine::MeshRenderer>()->sharedMaterial();
        return m ? m->shader : "none";
    }
};

struct Look {
    int chapter;
    int accepted;
    std::vector<std::string> shown;
    const char* skin;
};
// Counts past the end use the last look: 5 accepted gives Stone1, just as 1 does. The temple row
// shows a header and no look, since its environment appears in a header list but in no skin list.
const Look kLooks[] = {
    {0, 0, {"Stone0", "StoneHeader"}, "Plain"},
    {0, 1, {"Stone1", "StoneHeader"}, "Evolved"},
    {0, 5, {"Stone1", "StoneHeader"}, "Evolved"},
    {1, 0, {"Tree0", "OtherHeader"}, "Plain"},
    {1, 2, {"Tree1", "OtherHeader"}, "Evolved"},
    {2, 1, {"OtherHeader"}, "Evolved"},
};

TEST_F(SkinAdjusters, AGateIsDressedByItsArenaAndTheOffersAcceptedWhenItIsMade) {
    for (const Look& l : kLooks) {
        SCOPED_TRACE(std::to_string(l.chapter) + "/" + std::to_string(l.accepted));
        setCounters(l.chapter, l.accepted);
        engine::GameObject& gate = build(kDressedGate);
        // Read without a step after build, so the dressing must be done while the gate is being
        // created.
        EXPECT_EQ(shownChildren(gate), l.shown);
        EXPECT_EQ(skin(gate), l.skin);
        e().destroy(gate);
        step();
    }
}

TEST_F(SkinAdjusters, AnEvolvedOfferRedressesTheGatesOnTheCourse) {
    setCounters(0, 0);
    engine::GameObject& gate = build(kDressedGate);
    for (const Look& l : kLooks) {
        SCOPED_TRACE(std::to_string(l.chapter) + "/" + std::to_string(l.accepted));
        setCounters(l.chapter, l.accepted);
        // The stat signal alone must change look and header, hiding the previous ones; the frame
        // is checked after its own signal.
        PlayerSignals::EvolveStatGate.raise();
        EXPECT_EQ(shownChildren(gate), l.shown);
        PlayerSignals::EvolveSpellGate.raise();
        EXPECT_EQ(skin(gate), l.skin);
    }
    e().destroy(gate);
    step();
    // Nothing is expected after these two calls except that they return: a destroyed gate must no
    // longer be reached by either signal.
    PlayerSignals::EvolveStatGate.raise();
    PlayerSignals::EvolveSpellGate.raise();
}

}  // namespace
