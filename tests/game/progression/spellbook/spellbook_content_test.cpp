/*
 * Checks that content validation accepts the shipped spell book panel and reports an info icon
 * look that has been taken out of it. The parameterized test edits a copy of the panel document,
 * then runs the whole validator and keeps only the spell book's problems.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/json_value.h"
#include "game/foundation/data/content_validator.h"
#include "support/shipped_content.h"

namespace {

using engine::Json;

std::vector<std::string> spellbookProblems() {
    std::vector<std::string> found;
    for (const auto& problem : hexring::ContentValidator::Run()) {
        // A match at position 0 means the text starts with the prefix; problems from other parts
        // of the content are ignored.
        if (problem.rfind("Spellbook: ", 0) == 0) found.push_back(problem);
    }
    return found;
}

// The looks of the inventory slot's info icon in the panel document.
Json& infoLooks(Json& panel) {
    for (Json& child : panel["children"]) {
        if (child["name"] != "InventorySlotTemplate") continue;
        for (Json& part : child["children"]) {
            if (part["name"] != "Info") continue;
            for (Json& component : part["components"]) {
                if (component["type"] == "ImageTemplateSelector") return component["fields"]["templates"];
            }
        }
    }
    throw std::runtime_error("the panel has no info icon");
}

class SpellbookContent : public testing_support::ShippedContentCopy, public ::testing::WithParamInterface<const char*> {};

TEST_F(SpellbookContent, TheShippedPanelPasses) { EXPECT_EQ(spellbookProblems(), std::vector<std::string>{}); }

TEST_P(SpellbookContent, AnInfoLookTheSlotAsksForMissingIsReported) {
    const std::string look = GetParam();
    content.edit("UI/SpellbookPanel", [&](Json& panel) {
        // The remaining looks are gathered first and assigned after the loop, because replacing
        // the array while iterating over it would invalidate the loop.
        Json kept = Json::array();
        for (const Json& entry : infoLooks(panel)) {
            if (entry["id"] != look) kept.push_back(entry);
        }
        infoLooks(panel) = kept;
    });
    EXPECT_EQ(spellbookProblems(), std::vector<std::string>{"Spellbook: the spell book's info icon has no look \"" + look + "\""});
}

// Test names allow no hyphen, so "available-upgrade" is named with an underscore.
INSTANTIATE_TEST_SUITE_P(Looks, SpellbookContent, ::testing::Values("available-upgrade", "normal"),
                         [](const auto& info) { return std::string(info.param[0] == 'n' ? "normal" : "available_upgrade"); });

}  // namespace
