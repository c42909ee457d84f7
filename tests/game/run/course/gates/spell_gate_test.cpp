/*
 * Follows a spell gate from its start, through shots and leaking progress, to the cards it grants
 * when passed. SetUp writes a gate template and an orb into the test content, and each test builds
 * a gate from that template with its own cards, level and value. Shots raise the value, the value
 * sets the level, and the level decides how far along its chain the granted card lies. In these
 * tests a card outside the inventory set stops the gate when it is authored, but is merely dropped
 * when an override brings it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/math/color.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/run/course/gates/interactable_gate_spell.h"
#include "gate_fixture.h"

namespace {

using hexring::CustomParams;
using hexring::InteractableGateSpell;
using testing_support::child;
namespace cards = testing_support::cards;

std::string spellGateDocument() {
    const std::string fields = R"("config": "RemoteConfigs/GateSpellRemoteConfig", "ID": 7, "txtLevel": "Level#Text",
      "txtCurrentLevel": "Current#Text", "txtNextLevel": "Next#Text", "txtAffectorsName": "Names#Text", "orbRef": "Orbs")";
    std::string children = R"({"name": "Orbs", "position": {"x": 0, "y": 2, "z": 0}})";
    for (const char* text : {"Level", "Current", "Next", "Names"}) children += ", " + gate_testing::label(text);
    return gate_testing::gateDocument("InteractableGateSpell", fields, children, false);
}

// A spell gate of the tests holding those cards (resource paths), from that level and value.
std::string spellGateNode(const std::string& cardPaths, int initLevel, float value) {
    // The card paths go into the array as they are, so the caller supplies the quotes and commas.
    return R"({"template": "Gates/Spell", "overrides": {"InteractableGateSpell": {"affectors": [)" + cardPaths +
           R"(], "initLevel": )" + std::to_string(initLevel) + R"(, "value": )" + std::to_string(value) + "}}}";
}

class SpellGates : public gate_testing::GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        content.write("Gates/Spell", spellGateDocument());
        content.write("Orbs/Test", R"({"name": "Orb", "components": [{"type": "MeshRenderer", "fields": {"shape": 1}}]})");
        for (const char* card : {"Cards/Fire0", "Cards/Air0"}) {
            content.edit(card, [](engine::Json& j) { j["affectorPrefab"] = "Orbs/Test"; });
        }
        // Four orders of one empty slot each, so a granted card has a free place and placed()
        // returns four numbers.
        setOrders({{cards::Empty}, {cards::Empty}, {cards::Empty}, {cards::Empty}});
    }
    InteractableGateSpell& gate(const std::string& cardPaths, int initLevel, float value = 0.0f) {
        auto& object = build(spellGateNode(cardPaths, initLevel, value));
        // One frame passes before the gate is returned: it has started, and a value above its
        // level's floor has already leaked 2/60.
        step();
        return gateOf<InteractableGateSpell>(object);
    }
    std::vector<int> placed() {
        std::vector<int> ids;
        // Flattens the orders into one list, in which an empty slot reads as 0.
        for (const auto& o : savedSlotIds()) ids.insert(ids.end(), o.begin(), o.end());
        return ids;
    }
};

TEST_F(SpellGates, TheStartLiftsTheValueToTheInitialLevel) {
    struct Case {
        int initLevel;
        float value;
        float started;
        const char* level;
        const char* current;
        const char* next;
    };
    // Level 2 lifts a value of 0 to 10, while levels 0 and 1 both begin at 0 and show "Lv.1". A
    // negative value loses its sign: -4 starts as 4.
    for (const Case& c : {Case{0, 0.0f, 0.0f, "Lv.1", "1", "2"}, Case{1, 0.0f, 0.0f, "Lv.1", "1", "2"},
                          Case{2, 0.0f, 10.0f, "Lv.2", "2", "3"}, Case{1, -4.0f, 4.0f, "Lv.1", "1", "2"}}) {
        SCOPED_TRACE(c.initLevel);
        InteractableGateSpell& g = gate(R"("Cards/Fire0")", c.initLevel, c.value);
        EXPECT_TRUE(g.Initialised());
        EXPECT_NEAR(g.value, c.started, 2.0f / 60.0f) << "less a frame's leak";
        // oldLevel holds the authored initLevel here, not the zero-based Level(): an initLevel of
        // 2 starts at 10, where Level() is 1.
        EXPECT_EQ(g.oldLevel, c.initLevel);
        EXPECT_FLOAT_EQ(g.increaseDuration, 0.25f);
        EXPECT_EQ(text(g.gameObject(), "Level"), c.level);
        EXPECT_EQ(text(g.gameObject(), "Current"), c.current);
        EXPECT_EQ(text(g.gameObject(), "Next"), c.next);
        e().destroy(g.gameObject());
        step();
    }
}

TEST_F(SpellGates, PassingGrantsTheCardTheRewardInLevelsOrItsChainsTop) {
    struct Case {
        const char* card;
        float value;
        int granted;
    };
    // Fire0 climbs one card at value 0 and two at 10. Air0 at 10 stops at Air1, the end of its
    // chain, and Water0 stays itself even at 35.
    for (const Case& c : {Case{"Cards/Fire0", 0.0f, cards::Fire1}, Case{"Cards/Fire0", 10.0f, cards::Fire2},
                          Case{"Cards/Air0", 10.0f, cards::Air1}, Case{"Cards/Water0", 35.0f, cards::Water0}}) {
        SCOPED_TRACE(std::string(c.card) + " at " + std::to_string(c.value));
        setOrders({{cards::Empty}, {cards::Empty}, {cards::Empty}, {cards::Empty}});
        // Taken after the orders are reset, so a later difference could only come from the gate.
        const std::string saved = saveText();
        InteractableGateSpell& g = gate(std::string("\"") + c.card + "\"", 0, c.value);
        g.InteractEnter();
        EXPECT_EQ(placed(), (std::vector<int>{c.granted, 0, 0, 0}));
        EXPECT_EQ(saveText(), saved) << "for this run only";
        e().destroy(g.gameObject());
        step();
    }
}

TEST_F(SpellGates, PassingIsReportedWithTheCardsAndLevels) {
    e().preferences().setInt(hexring::PlayerPrefsKeys::VirtualLevelInt, 4);
    InteractableGateSpell& g = gate(R"("Cards/Fire0", "Cards/Air0")", 1, 10.0f);
    EXPECT_EQ(text(g.gameObject(), "Names"), "Fire0 + Air0");
    g.InteractEnter();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, "interacted_spell_gate");
    // Each name in the report ends with a newline, unlike the label's " + " between names. The
    // level sent is zero-based: value 10 reports 1 although that level is labelled "Lv.2".
    EXPECT_EQ(events[0].params, (std::vector<CustomParams>{CustomParams("gate_spells", std::string("Fire0\nAir0\n")),
                                                           CustomParams("gate_level", 1), CustomParams("game_level", 4),
                                                           CustomParams("gate_id", 7)}));
    EXPECT_EQ(effects("Upgrade"), 1u);
    EXPECT_FALSE(g.gameObject().activeSelf());
}

TEST_F(SpellGates, TheOrbsSpreadAcrossTheAnchor) {
    InteractableGateSpell& g = gate(R"("Cards/Fire0", "Cards/Air0")", 0);
    const auto& orbs = child(g.gameObject(), "Orbs").children();
    ASSERT_EQ(orbs.size(), 2u);
    // The anchor is at (0, 2, 0) and two orbs sit 0.3 to either side on both axes, giving (-0.3,
    // 1.7) and (0.3, 2.3). A single orb stays on the anchor.
    EXPECT_FLOAT_EQ(orbs[0]->transform().position().x, -0.3f);
    EXPECT_FLOAT_EQ(orbs[0]->transform().position().y, 1.7f);
    EXPECT_FLOAT_EQ(orbs[1]->transform().position().x, 0.3f);
    EXPECT_FLOAT_EQ(orbs[1]->transform().position().y, 2.3f);

    InteractableGateSpell& single = gate(R"("Cards/Fire0")", 0);
    const auto& one = child(single.gameObject(), "Orbs").children();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_FLOAT_EQ(one[0]->transform().position().y, 2.0f);
}

TEST_F(SpellGates, ProgressLeaksBackButAReachedLevelStays) {
    InteractableGateSpell& g = gate(R"("Cards/Fire0")", 0);
    // 15 passes the first threshold at 10, so Level() is 1 and the label reads "Lv.2".
    EXPECT_TRUE(shoot(g, 15.0f));
    EXPECT_EQ(g.Level(), 1);
    EXPECT_EQ(g.oldLevel, 1);
    EXPECT_EQ(effects("spell-gate"), 1u);
    auto& level = *child(g.gameObject(), "Level").getComponent<engine::Text>();
    EXPECT_EQ(level.text(), "Lv.2");
    // Read before another frame passes, while the colour is still at the start of the flash.
    EXPECT_EQ(level.color(), (engine::Color{1, 1, 1, 1})) << "flashes from white";
    step(60);
    EXPECT_NEAR(g.value, 13.0f, 0.05f) << "two a second";
    // Three more seconds would take 6 from 13 and leave 7, but the leak stops at 10, where the
    // reached level begins.
    step(180);
    EXPECT_FLOAT_EQ(g.value, 10.0f);
    EXPECT_EQ(g.Level(), 1);
    EXPECT_EQ(level.text(), "Lv.2");

    // 10 + 25 lands exactly on the top value of 35. Two seconds would leak 4 from a gate below its
    // top, and the later shot is accepted without adding.
    EXPECT_TRUE(shoot(g, 25.0f));
    EXPECT_TRUE(g.IsMaxed());
    step(120);
    EXPECT_FLOAT_EQ(g.value, 35.0f) << "nothing leaks at the top";
    EXPECT_TRUE(shoot(g, 5.0f));
    EXPECT_FLOAT_EQ(g.value, 35.0f) << "a maxed gate takes shots and adds nothing";
}

TEST_F(SpellGates, ANonInventoryCardStopsTheGateAtItsStart) {
    // Fire1 is not an inventory card, and that one entry stops the whole gate although Fire0 is
    // valid. The value shows it: level 2 would have lifted 3 to 10, but it stays at 3.
    InteractableGateSpell& g = gate(R"("Cards/Fire0", "Cards/Fire1")", 2, 3.0f);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "AFFECTORS MUST BE ONE OF INVENTORY ELEMENTS"), 1u);
    EXPECT_FALSE(g.Initialised());
    EXPECT_FLOAT_EQ(g.value, 3.0f);
    EXPECT_TRUE(child(g.gameObject(), "Orbs").children().empty());
    EXPECT_EQ(text(g.gameObject(), "Level"), "");
    shoot(g, 20.0f);
    step(60);
    // Neither the shot nor a second of leaking changes the value, because a gate that did not
    // initialise does no work.
    EXPECT_FLOAT_EQ(g.value, 3.0f);
    g.InteractEnter();
    EXPECT_EQ(placed(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(events.empty());
}

TEST_F(SpellGates, AnOverrideKeepsOnlyInventoryCards) {
    // Built without the gate() helper, which would step and start the gate before the override
    // could be applied.
    auto& g = gateOf<InteractableGateSpell>(build(spellGateNode(R"("Cards/Water0")", 0, 0.0f)));
    EXPECT_EQ(g.ID(), 7);
    // The override replaces Water0 and drops Fire1 and 99, leaving Air0 and Earth0 in their order.
    // Its value of 12 is past 10, hence Level() 1, and the final true puts the lock in place.
    g.AdjustRemoteObject({7, 12.0f, {cards::Air0, cards::Fire1, 99, cards::Earth0}, true});
    step();
    ASSERT_TRUE(g.Initialised());
    EXPECT_EQ(text(g.gameObject(), "Names"), "Air0 + Earth0");
    EXPECT_EQ(g.Level(), 1);
    EXPECT_TRUE(shown(g.gameObject(), "Lock"));
    EXPECT_FALSE(g.Interactable());
}

}  // namespace
