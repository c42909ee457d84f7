/*
 * Checks that the content validator finds an image template in the spell info panel for the cards
 * that need one. It runs on a copy of the shipped content: one test expects the untouched copy to
 * be free of complaints, the others break a single asset and compare the exact messages. The
 * helpers walk the panel's JSON tree by child name and component type, so the edits depend on its
 * present layout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/json_value.h"
#include "game/foundation/data/content_validator.h"
#include "support/shipped_content.h"

namespace {

using engine::Json;

constexpr const char* Check = "SpellInfoTemplates: ";
constexpr const char* Panel = "UI/SpellInfoPanel";

// Keeps the messages of this one check and cuts off their prefix, so unrelated content problems do
// not disturb the comparison.
std::vector<std::string> problems() {
    std::vector<std::string> found;
    for (const auto& problem : hexring::ContentValidator::Run()) {
        if (problem.rfind(Check, 0) == 0) found.push_back(problem.substr(std::string(Check).size()));
    }
    return found;
}

// Returns a reference into the document, so a change made through it is what the validator later
// reads. A missing name throws, which turns a renamed node into a clear test error.
Json& named(Json& node, const std::string& name) {
    for (auto& child : node["children"]) {
        if (child.value("name", "") == name) return child;
    }
    throw std::runtime_error("no child " + name);
}
Json& component(Json& node, const std::string& type) {
    for (auto& entry : node["components"]) {
        if (entry.value("type", "") == type) return entry["fields"];
    }
    throw std::runtime_error("no component " + type);
}
// Path to the glow's templates; renaming a node on it means changing this line.
Json& glowTemplates(Json& panel) { return component(named(named(named(panel, "Panel"), "Hero"), "Glow"), "ImageTemplateSelector")["templates"]; }

struct Break {
    const char* name;
    const char* asset;
    std::function<void(Json&)> change;
    // The complete list of expected messages in order. Glow and popup are checked separately, so
    // one card without a template in either gives two.
    std::vector<std::string> reported;
};
void PrintTo(const Break& b, std::ostream* os) { *os << b.name; }

class SpellInfoContent : public testing_support::ShippedContentCopy, public ::testing::WithParamInterface<Break> {};

TEST_F(SpellInfoContent, TheShippedPanelHasATemplateForEveryCardAndItsSprites) {
    for (const auto& problem : problems()) ADD_FAILURE() << problem;
    // The second pass catches complaints from other checks that name the panel, which problems()
    // filters out.
    for (const auto& problem : hexring::ContentValidator::Run()) {
        if (problem.find("SpellInfoPanel") != std::string::npos) ADD_FAILURE() << problem;
    }
}

TEST_P(SpellInfoContent, AMissingTemplateIsReported) {
    content.edit(GetParam().asset, GetParam().change);
    EXPECT_EQ(problems(), GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(
    SpellBook, SpellInfoContent,
    ::testing::Values(
        Break{"an_element_without_a_glow", Panel,
              [](Json& panel) {
                  Json& templates = glowTemplates(panel);
                  for (auto it = templates.begin(); it != templates.end(); ++it) {
                      if ((*it)["id"] == "Water") {
                          // Erasing invalidates the iterator, so the loop has to end right after
                          // it.
                          templates.erase(it);
                          break;
                      }
                  }
              },
              {"the spell info panel's glow has no template \"Water\""}},
        Break{"ids_match_ignoring_case", Panel,
              [](Json& panel) {
                  for (auto& entry : glowTemplates(panel)) {
                      // Changing the case of the id must not lead to a message; the expected list
                      // of this case is empty.
                      if (entry["id"] == "iceShard") entry["id"] = "ICESHARD";
                  }
              },
              {}},
        Break{"a_card_of_three_elements", "Data/SpellAffectors/FireBolt_2", [](Json& card) { card["element"] = 14; },
              {"the spell info panel's glow has no template \"14\"", "the spell info panel's popup has no template \"14\""}},
        Break{"a_popup_without_a_selector", Panel,
              [](Json& panel) { component(panel, "SpellbookInfoHolder")["popup"] = "Panel/Hero/Orb#ImageTemplateSelector"; },
              {"the spell info panel's popup names no ImageTemplateSelector"}}),
    [](const ::testing::TestParamInfo<Break>& info) { return std::string(info.param.name); });

}  // namespace
