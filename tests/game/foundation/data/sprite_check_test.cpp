/*
 * Checks that the validator finds references to sprites that do not exist, and stays quiet about
 * text that only looks like one. Each Break row alters a copy of the shipped content in one place,
 * and the test then keeps only the validator's sprite messages. A row lists the pieces its single
 * message must contain; an empty list means no message at all. A separate test first expects the
 * unaltered content to give none.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/json_value.h"
#include "game/foundation/data/content_validator.h"
#include "support/shipped_content.h"

namespace {

using engine::Json;
using hexring::ContentValidator;

// rfind with start 0 matches only at the beginning, so it acts as a prefix test. Problems of other
// kinds caused by the same change are dropped and do not upset the count of one.
std::vector<std::string> spriteProblems() {
    std::vector<std::string> found;
    for (const auto& problem : ContentValidator::Run()) {
        if (problem.rfind("Sprites: ", 0) == 0) found.push_back(problem);
    }
    return found;
}

// The fields of the first component of `type` in the scene's tree, depth first.
Json* firstFields(Json& node, const std::string& type) {
    // Ends the search on a malformed or empty entry, which has no members to look up.
    if (!node.is_object()) return nullptr;
    if (auto components = node.find("components"); components != node.end()) {
        for (auto& component : *components) {
            // Points into the caller's document so that an edit through it changes that document;
            // it stays valid only while the tree around it is not restructured.
            if (component.value("type", "") == type) return &component["fields"];
        }
    }
    // A scene lists its top nodes under "roots" and nodes list theirs under "children", so one
    // function handles both levels.
    for (const char* list : {"roots", "children"}) {
        if (!node.contains(list)) continue;
        for (auto& child : node[list]) {
            if (Json* fields = firstFields(child, type)) return fields;
        }
    }
    // The scene rows dereference the result directly, so Scenes/Game must keep at least one Image
    // and one Text component.
    return nullptr;
}

struct Break {
    const char* name;
    std::function<void(testing_support::ContentFolder&)> change;
    // The one problem expected; empty when the change names no missing sprite.
    std::vector<std::string> reported;
};

void PrintTo(const Break& b, std::ostream* os) { *os << b.name; }

class SpriteReferences : public testing_support::ShippedContentCopy, public ::testing::WithParamInterface<Break> {};

// Has no parameter, so it must not call GetParam.
TEST_F(SpriteReferences, EverySpriteTheShippedContentNamesIsThere) {
    for (const auto& problem : spriteProblems()) ADD_FAILURE() << problem;
}

TEST_P(SpriteReferences, OneBrokenReferenceIsReportedOnce) {
    GetParam().change(content);
    const auto problems = spriteProblems();
    if (GetParam().reported.empty()) {
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        return;
    }
    // Stops before problems[0] is read from an empty list. Exactly one is required even when
    // several documents name the same missing sprite.
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    // All parts must occur in the same message, so the sprite's name and the place that uses it
    // are reported together.
    for (const auto& part : GetParam().reported) EXPECT_NE(problems[0].find(part), std::string::npos) << problems[0];
}

// The name may contain a folder, as in "icons/orb_fire". Removing a file that does not exist
// raises no error, but the row then fails for lack of a reported problem.
void removeSprite(testing_support::ContentFolder& c, const std::string& name) {
    std::filesystem::remove(c.root() / "sprites" / (name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(
    Content, SpriteReferences,
    ::testing::Values(
        Break{"icon_table_entry",
              [](auto& c) { c.edit("Data/IconData", [](Json& d) { d["allIconData"][0]["sprite"] = "icons/chest_tin"; }); },
              {"'icons/chest_tin'", "Data/IconData", "sprites/icons/chest_tin.png"}},
        Break{"spell_card_variant",
              [](auto& c) {
                  // Changes a secondary icon field of the spell, so the check has to look beyond
                  // the main icon.
                  c.edit("Data/SpellAffectors/FireBolt_0", [](Json& d) { d["evolvedAffectorIconDisabled"] = "icons/spell_fire_ash"; });
              },
              {"'icons/spell_fire_ash'", "Data/SpellAffectors/FireBolt_0"}},
        // Named by every fire bolt level, missing once.
        Break{"sprite_file_gone", [](auto& c) { removeSprite(c, "icons/orb_fire"); },
              {"'icons/orb_fire'", "Data/SpellAffectors/FireBolt_0, Data/SpellAffectors/FireBolt_1"}},
        Break{"scene_image",
              [](auto& c) { c.edit("Scenes/Game", [](Json& d) { (*firstFields(d, "Image"))["sprite"] = "ui/slice_absent"; }); },
              {"'ui/slice_absent'", "(in Scenes/Game)"}},
        Break{"inline_sprite_of_a_label",
              [](auto& c) {
                  // Index 9 inside the label is expected to be reported, while index 0 in a later
                  // row is accepted as the coin.
                  c.edit("Scenes/Game", [](Json& d) { (*firstFields(d, "Text"))["text"] = "BUY <sprite index=9> 40"; });
              },
              {"'9'", "Scenes/Game"}},
        Break{"inline_sprite_by_name", [](auto& c) { c.write("UI/Probe", R"({"text": "<Sprite name=\"icons/gem\">"})"); },
              {"'icons/gem'", "UI/Probe"}},
        Break{"name_leaving_the_sprites",
              [](auto& c) { c.write("UI/Probe", R"({"components": [{"type": "Image", "fields": {"sprite": "../Data/IconData"}}]})"); },
              {"'../Data/IconData'", "not a path under sprites"}},
        // Icon members that hold an object or an asset, and the rich-text coin, are no missing sprites.
        Break{"references_that_are_no_sprites",
              [](auto& c) {
                  // Each field name hints at an icon or sprite, but the values are an object path,
                  // an asset, an object name and an empty string, so none may be reported.
                  c.write("UI/Probe", R"({"name": "Row", "children": [{"name": "Price"}],
                      "components": [{"type": "Probe", "fields": {"switchableIcon": "Price/Coin#Image", "iconData": "Data/IconData",
                      "iconHolder": "Price", "sprite": "", "label": "<sprite index=0> 25"}}]})");
              },
              {}},
        Break{"unreadable_document", [](auto& c) { c.write("UI/Probe", "{\"sprite\": "); }, {"UI/Probe does not read"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
