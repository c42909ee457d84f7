/*
 * Feeds small hand-written levels to the course rules and compares the problems they report. The
 * helpers build JSON for single objects, levelWith puts them in a level ahead of a slot layer, and
 * each case names the parts of messages it expects. No object is built in a scene; the rules read
 * the level as data. A case must list every problem in the order reported, as both the number and
 * the positions are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/json_value.h"
#include "game/foundation/data/content_validator.h"
#include "game/run/course/course_rules.h"
#include "support/engine_fixture.h"

namespace {

using engine::Json;

// A level holding what it is given, ahead of a spell-slot layer at z 80.
Json levelWith(const std::string& objects) {
    // The objects are followed by a comma, so the text passed in must hold at least one object,
    // with commas between several.
    return Json::parse(R"({"name": "Level", "children": [)" + objects +
                       R"(, {"name": "Slots", "position": {"x": 0, "y": 0, "z": 80},
                            "components": [{"type": "CapacityInterLayer"}]}]})");
}

// Components may be an empty string, which gives an empty list; children must be a whole JSON
// array.
std::string object(const char* name, float z, const std::string& components, const std::string& children = "[]") {
    return R"({"name": ")" + std::string(name) + R"(", "position": {"x": 0, "y": 0, "z": )" + std::to_string(z) +
           R"(}, "components": [)" + components + R"(], "children": )" + children + "}";
}

std::string crystal(int id, int capacity) {
    return R"({"type": "InteractableCrystal", "fields": {"ID": )" + std::to_string(id) + R"(, "maxHitCount": )" +
           std::to_string(capacity) + "}}";
}

// A book whose letters go to `slot` of a mesh with two material slots.
std::string book(const char* kind, int id, int capacity, int slot, const char* letters = R"(["Materials/Track_Stone"])") {
    // The kind is both the object's name and its component type. With two materials on the mesh,
    // slots 0 and 1 exist and 2 is the first one out of range.
    return object(kind, 30,
                  R"({"type": ")" + std::string(kind) + R"(", "fields": {"ID": )" + std::to_string(id) +
                      R"(, "maxHitCount": )" + std::to_string(capacity) + R"(, "letterMaterialIndex": )" +
                      std::to_string(slot) + R"(, "letterMaterials": )" + letters + "}}",
                  R"([{"name": "Mesh", "components": [{"type": "SkinnedMeshRenderer", "fields": {"materials": ["A", "B"]}}]}])");
}

std::string spellGate(int id, const char* cards) {
    // The cards are passed as a whole JSON array, so "[]" makes a gate that grants nothing.
    return object("SpellGate", 20,
                  R"({"type": "InteractableGateSpell", "fields": {"ID": )" + std::to_string(id) + R"(, "affectors": )" +
                      cards + "}}");
}

std::string statGate(int id) {
    return object("StatGate", 20, R"({"type": "InteractableGateStat", "fields": {"ID": )" + std::to_string(id) + "}}");
}

struct RuleCase {
    const char* name;
    std::string objects;
    std::vector<std::string> problems;  // each a part of one reported line, in order
};

// Lets a failing test print the name of its case in place of the raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class CourseRule : public testing_support::EngineFixture, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(CourseRule, ReportsWhatTheGameCouldNotRun) {
    hexring::ContentValidator::Report report;
    hexring::CourseRules::Check("Level07", levelWith(GetParam().objects), report);
    // Stops here when the counts differ, since the loop reads both lists by the same index; the
    // full report is printed to show what was extra or lacking.
    ASSERT_EQ(report.problems().size(), GetParam().problems.size()) << ::testing::PrintToString(report.problems());
    for (std::size_t i = 0; i < GetParam().problems.size(); ++i) {
        // Each line must name the level as well as the problem.
        EXPECT_NE(report.problems()[i].find("Level07: "), std::string::npos) << report.problems()[i];
        EXPECT_NE(report.problems()[i].find(GetParam().problems[i]), std::string::npos) << report.problems()[i];
    }
}

// The sound case reuses ID 1 for a crystal, gates and a book, as IDs only clash within a kind;
// books and scrolls count as one kind, named after the book. Positions add up through parents:
// Deep at 40 would pass by itself, but under a Row at 50 it lies at 90, past the layer at 80.
// Slots count from 0, so slot 2 of 2 does not exist. A card that loads but is not in the inventory
// gets a different message from one that does not load.
INSTANTIATE_TEST_SUITE_P(
    Levels, CourseRule,
    ::testing::Values(
        RuleCase{"sound",
                 object("Crystal", 60, crystal(1, 10)) + "," + statGate(1) + "," + statGate(2) + "," +
                     spellGate(1, R"(["Data/SpellAffectors/FireBolt_0"])") + "," + book("InteractableSpellBook", 1, 5, 1),
                 {}},
        RuleCase{"ids_repeat_within_a_kind", statGate(3) + "," + statGate(3), {"repeats the ID 3 of another InteractableGateStat"}},
        RuleCase{"books_and_scrolls_share_one_list",
                 book("InteractableSpellBook", 2, 5, 0) + "," + book("InteractableSpellScroll", 2, 5, 0),
                 {"repeats the ID 2 of another InteractableSpellBook"}},
        RuleCase{"a_crystal_past_the_last_layer", object("Late", 90, crystal(1, 10)), {"Late has no spell-slot layer ahead"}},
        RuleCase{"a_crystal_whose_parent_moves_it_past_the_layer",
                 object("Row", 50, "", "[" + object("Deep", 40, crystal(1, 10)) + "]"), {"Deep has no spell-slot layer ahead"}},
        RuleCase{"capacities_below_one",
                 object("Crystal", 60, crystal(1, 0)) + "," + book("InteractableSpellBook", 1, 0, 0),
                 {"crystal of capacity below 1", "book of capacity below 1"}},
        RuleCase{"a_letter_slot_the_mesh_lacks", book("InteractableSpellBook", 1, 5, 2), {"material slot 2 of 2"}},
        RuleCase{"no_letters", book("InteractableSpellBook", 1, 5, 0, "[]"), {"has no letter materials"}},
        RuleCase{"a_card_outside_the_inventory", spellGate(1, R"(["Data/SpellAffectors/FireBolt_1"])"),
                 {"not an inventory card"}},
        RuleCase{"a_card_that_does_not_load", spellGate(1, R"(["Data/SpellAffectors/Nothing"])"), {"does not load"}},
        RuleCase{"no_cards", spellGate(1, "[]"), {"grants no spell card"}}));

}  // namespace
