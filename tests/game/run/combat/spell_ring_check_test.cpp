/*
 * Two groups of parameterized tests cover the content check of the spell ring. The first passes
 * small JSON scenes straight to SpellRingCheck::Check and compares the whole list of problems. The
 * second damages one thing in a content folder, runs the full ContentValidator and looks for the
 * one problem the ring reports. The first pins the exact wording, the second that the check is
 * reached from the validator.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/data/json_value.h"
#include "game/foundation/data/content_validator.h"
#include "game/run/combat/spell_ring_check.h"
#include "support/content_folder.h"
#include "support/shipped_content.h"

namespace {

using hexring::ContentValidator;

// A player carrying the ring with `holders` holder references, deep in a scene.
std::string scene(int holders, bool turns = true) {
    std::string refs;
    // A comma goes before each reference but the first, so scene(2) lists H0 and H1 and scene(0)
    // would give an empty but valid array.
    for (int i = 0; i < holders; ++i) refs += std::string(i ? ", " : "") + "\"Player/Ring/H" + std::to_string(i) + "#SpellHolder\"";
    // Without a turning part the whole field is left out, not set to null. The fragment carries
    // its own trailing comma, so the JSON parses either way.
    const std::string rotation = turns ? R"("rotationRef": "Player/Ring", )" : "";
    return R"({"roots": [{"name": "Game", "children": [{"name": "Player", "components": [
      {"type": "HexringController", "fields": {)" + rotation + R"("spellHolders": [)" + refs + "]}}]}]}]}";
}

struct RingCase {
    std::string name;
    std::string scene;
    // The full expected list; empty means that the scene passes.
    std::vector<std::string> problems;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const RingCase& c, std::ostream* out) { *out << c.name; }

class SpellRingDocuments : public ::testing::TestWithParam<RingCase> {};

// Four spell orders.
TEST_P(SpellRingDocuments, AreCheckedForAHolderPerOrderAndAPartThatTurns) {
    ContentValidator::Report report;
    hexring::SpellRingCheck::Check(engine::Json::parse(GetParam().scene), 4, report);
    // Whole lists are compared, so a surplus problem fails the case just as a missing one does.
    EXPECT_EQ(report.problems(), GetParam().problems);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SpellRingDocuments,
    ::testing::Values(RingCase{"Complete", scene(4), {}},
                      RingCase{"AHolderShort", scene(3), {"the spell ring on Player has 3 holders for 4 spell orders"}},
                      RingCase{"AHolderTooMany", scene(5), {"the spell ring on Player has 5 holders for 4 spell orders"}},
                      RingCase{"NothingToTurn", scene(4, false), {"the spell ring on Player has nothing to turn"}},
                      RingCase{"NoRing", R"({"roots": [{"name": "Player", "components": [{"type": "PlayerController"}]}]})",
                               {"the game scene has no spell ring"}}),
    [](const auto& info) { return info.param.name; });

struct RingFault {
    std::string name;
    // Runs on the test's content before the validator reads it.
    std::function<void(const testing_support::ContentFolder&)> breakIt;
    std::string reported;
};

void PrintTo(const RingFault& c, std::ostream* out) { *out << c.name; }

class BrokenRingContent : public testing_support::ShippedContentCopy, public ::testing::WithParamInterface<RingFault> {};

TEST_P(BrokenRingContent, IsReported) {
    GetParam().breakIt(content);
    std::vector<std::string> reported;
    for (const auto& problem : ContentValidator::Run()) {
        // Problems from other checks are passed over, as one fault may upset more than the ring.
        if (problem.starts_with("SpellRing")) reported.push_back(problem);
    }
    // This has to be an ASSERT: the next line indexes the first element, which an empty list does
    // not have.
    ASSERT_EQ(reported.size(), 1u) << testing::PrintToString(reported);
    EXPECT_NE(reported[0].find(GetParam().reported), std::string::npos) << reported[0];
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenRingContent,
    ::testing::Values(
        RingFault{"AnOrbMissing", [](const auto& c) { c.remove("orbs/ricochet"); }, "orbs/ricochet"},
        RingFault{"AFireRateBoundOfZero",
                  [](const auto& c) {
                      c.edit("Data/BoundariesData", [](engine::Json& j) {
                          // The minimum drops below zero too, so the bounds stay in ascending
                          // order and the maximum of zero is what is left to report.
                          j["boundaries"][0]["min"] = -1.0;
                          j["boundaries"][0]["max"] = 0.0;
                      });
                  },
                  "FireRate: max must be above 0"},
        RingFault{"AHolderShortInTheGameScene",
                  [](const auto& c) {
                      c.edit("Scenes/Game", [](engine::Json& j) {
                          for (auto& root : j["roots"]) {
                              if (root["name"] != "Game") continue;
                              for (auto& child : root["children"]) {
                                  if (child["name"] != "Player") continue;
                                  for (auto& component : child["components"]) {
                                      // Index 3 is the fourth holder, which leaves three. Had the
                                      // names on the way down matched nothing, the content would
                                      // stay whole and the count of one problem would fail.
                                      if (component["type"] == "HexringController") component["fields"]["spellHolders"].erase(3);
                                  }
                              }
                          }
                      });
                  },
                  "3 holders for 4 spell orders"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
