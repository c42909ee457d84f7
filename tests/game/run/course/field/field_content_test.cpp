/*
 * Proves that the content validator catches faults in the level-end field. FieldProblems() runs
 * the validator and keeps the messages of the field check; one test expects none for the shipped
 * content, and the parameterised one edits a document in the copy and expects a single matching
 * message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/data/json_value.h"
#include "game/foundation/data/content_validator.h"
#include "support/shipped_content.h"

namespace {

using engine::Json;

struct Fault {
    const char* name;
    const char* document;
    std::function<void(Json&)> change;
    const char* reported;
};
void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.name; }

std::vector<std::string> FieldProblems() {
    std::vector<std::string> found;
    for (const auto& problem : hexring::ContentValidator::Run()) {
        // Messages without this prefix are dropped, so an edit that also upsets another check does
        // not change the count expected below.
        if (problem.starts_with("LevelEndField:")) found.push_back(problem);
    }
    return found;
}

class BrokenField : public testing_support::ShippedContentCopy, public ::testing::WithParamInterface<Fault> {};

// A TEST_F runs without a parameter, so this one must not call GetParam().
TEST_F(BrokenField, TheShippedFieldEndsOnItsPlatforms) { EXPECT_TRUE(FieldProblems().empty()) << testing::PrintToString(FieldProblems()); }

// Each fault, written into a copy of the shipped content, is reported once by the field check.
TEST_P(BrokenField, IsReported) {
    content.edit(GetParam().document, GetParam().change);
    const auto problems = FieldProblems();
    ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
    EXPECT_NE(problems[0].find(GetParam().reported), std::string::npos) << problems[0];
}

// The last argument turns a fault's name into the test's name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    LevelEndField, BrokenField,
    ::testing::Values(
        // 20 rows of 5: the platforms would have to reach 105, the area's last starts at 55.
        Fault{"RowsPastTheLastPlatform", "RemoteConfigs/LevelEndEntitiesRemoteConfig",
              [](Json& layout) { layout["defaultProperties"]["entityLevelBased"][1]["entityCount"] = 20; },
              "level-end field 1 reaches past the platforms"},
        Fault{"PlatformNotInTheArea", "Levels/FinishArea",
              [](Json& area) {
                  area["components"][0]["fields"]["platformObjects"].push_back("Platforms/Tile_99");
              },
              "the platform Platforms/Tile_99 is not in the finish area"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
