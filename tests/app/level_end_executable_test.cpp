#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/shell_command.h"
#include "support/temporary_folder.h"

namespace {

// A remote document whose level-end field pays in its first rows and then holds a row no run breaks.
const std::filesystem::path kWall = std::filesystem::path(HEXRING_CONTENT_DIR) / ".." / "tests" / "fixtures" / "level_end_wall.json";

// Two levels that stop in the field: the bot claims each screen's multiplier by a rewarded ad, and
// the screen takes it on to the next level; every level saves its income and its claim.
TEST(LevelEndExecutable, StoppedLevelsAreClaimedByAnAdAndGoOn) {
    const testing_support::TemporaryFolder folder("hexring-level-end-wall");
    const auto data = folder / "data";
    const auto r = testing_support::runShell(std::string(HEXRING_EXE) + " --headless --autoplay 2 --seed 1 --log-level error --remote-config " +
                                             kWall.string() + " --data-dir " + data.string() + " 2>/dev/null");
    ASSERT_EQ(r.status, 0) << r.output;
    std::vector<nlohmann::json> lines;
    std::istringstream out(r.output);
    for (std::string line; std::getline(out, line);) {
        if (!line.empty() && line.front() == '{') lines.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(lines.size(), 2u) << r.output;
    for (const auto& line : lines) EXPECT_EQ(line.value("result", ""), "stopped") << line.dump();

    std::ifstream in(data / "analytics.jsonl");
    ASSERT_TRUE(in);
    std::map<int, std::vector<std::string>> sourcesByLevel;
    std::vector<std::string> multipliers;
    std::int64_t claimed = 0;
    for (std::string text; std::getline(in, text);) {
        const auto record = nlohmann::json::parse(text);
        const std::string kind = record.value("kind", "");
        if (kind == "event" && record.value("name", "") == "rw_completed") {
            multipliers.push_back(record["params"].value("multiplier_value", ""));
        }
        if (kind == "transaction" && record.value("type", "") == "money") {
            const std::string source = record.value("source", "");
            if (source == "level_end" || source == "level_end_claim") sourcesByLevel[record.value("level", 0)].push_back(source);
            if (source == "level_end_claim") claimed += record.value("amount", std::int64_t{0});
        }
    }
    ASSERT_EQ(multipliers.size(), 2u);
    for (const auto& m : multipliers) EXPECT_FALSE(m.empty());
    // The claim is recorded at the level the screen already shows as the next one.
    EXPECT_EQ(sourcesByLevel, (std::map<int, std::vector<std::string>>{
                                  {1, {"level_end"}}, {2, {"level_end_claim", "level_end"}}, {3, {"level_end_claim"}}}));
    EXPECT_GT(claimed, 0);
    // Each line is printed once the screen has handed over, so its coins hold the claim.
    EXPECT_GT(lines[1].value("coins", 0), lines[0].value("coins", 0));
}

}  // namespace
