/*
 * Checks that the content validator notices broken level data. Each case overwrites one resource
 * in a copy of the shipped content, runs the validator and expects a single level problem with a
 * given phrase in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/data/content_validator.h"
#include "support/shipped_content.h"

namespace {

// One broken resource: the path to overwrite, its new text and a phrase the report must contain.
struct Fault {
    const char* name;
    const char* resource;
    const char* text;
    const char* reported;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Fault's namespace;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.name; }

class BrokenLevels : public testing_support::ShippedContentCopy, public ::testing::WithParamInterface<Fault> {};

// Each fault, written over a copy of the shipped content, is reported by the level check.
TEST_P(BrokenLevels, AreReported) {
    content.write(GetParam().resource, GetParam().text);

    // Problems that do not mention "Levels" are left out, so the count below concerns the level
    // check alone.
    std::vector<std::string> levelProblems;
    for (const auto& problem : hexring::ContentValidator::Run()) {
        if (problem.find("Levels") != std::string::npos) levelProblems.push_back(problem);
    }
    // Exactly one: a fault must not set off follow-up reports.
    ASSERT_EQ(levelProblems.size(), 1u) << testing::PrintToString(levelProblems);
    EXPECT_NE(levelProblems[0].find(GetParam().reported), std::string::npos) << levelProblems[0];
}

// The slots case lists three points where four are required, and the order case uses index 9 in a
// catalogue of five.
INSTANTIATE_TEST_SUITE_P(
    Levels, BrokenLevels,
    ::testing::Values(
        Fault{"NoTrack", "Levels/Prefabs/Level02", R"({"name": "Level02", "children": [{"name": "Ground"}]})", "tagged Platform"},
        Fault{"ShortFlight", "Levels/Prefabs/Level03", R"({"name": "Level03", "children": [
            {"name": "P", "tag": "Platform"},
            {"name": "Slots", "components": [{"type": "CapacityInterLayer", "fields": {"elementRefs": ["A", "B", "C"]}}],
             "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}]})",
              "four flight points"},
        Fault{"NoTemplate", "Levels/Level04", R"({"$type": "LevelData"})", "no level template"},
        Fault{"OrderPastTheCatalogue", "RemoteConfigs/LevelOrderRemoteConfig",
              R"({"$type": "LevelOrderRemoteConfig", "remoteConfigKey": "level_order",
                  "defaultProperties": {"levelIndexes": [0, 1, 9]}})",
              "level 9 of 5"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
