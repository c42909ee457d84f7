/*
 * Runs the built game through the shell, each run on a temporary data folder, and compares the
 * spell lock file it leaves behind with the expected document. One test varies the remote
 * configuration, the other lets the bot play three levels and also checks its report lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/shell_command.h"
#include "support/temporary_folder.h"

namespace {

using testing_support::TemporaryFolder;

// Standard error is dropped so that the output holds only what the bot test can parse line by line
// as JSON.
testing_support::CommandResult run(const std::string& args) {
    return testing_support::runShell(std::string(HEXRING_EXE) + " " + args + " 2>/dev/null");
}

const nlohmann::json shippedLocks = nlohmann::json::parse(R"({"lockedSpells": [
    {"lockedAffectorName": "Ricochet", "unlockedChapter": 1, "isUnlocked": false},
    {"lockedAffectorName": "Ice Shard", "unlockedChapter": 2, "isUnlocked": false}]})");

// A missing file gives JSON null and a malformed one a discarded value; neither equals the
// expected locks, so both show up as a failed comparison instead of an exception.
nlohmann::json locksIn(const std::filesystem::path& data) {
    std::ifstream in(data / "SpellFakeLocked.json");
    if (!in) return nullptr;
    return nlohmann::json::parse(in, nullptr, false);
}

// The shipped locks are on disk after the first remote event, whatever a remote document names.
TEST(HeadlessChapterLocks, AHeadlessRunLeavesTheShippedLocksInTheDataFolder) {
    const TemporaryFolder plain("hexring-locks");
    auto r = run("--headless --data-dir " + plain.path().string() + " --frames 120");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(locksIn(plain.path()), shippedLocks);

    // A second folder, so that the file written by the first run can't satisfy this check.
    const TemporaryFolder remote("hexring-locks-remote");
    const auto document = remote / "remote.json";
    // Names a spell the shipped locks don't have and moves Ricochet from chapter 1 to 5; neither
    // change may reach the file.
    std::ofstream(document) << R"({"fake_spell_unlock": {"affectorChapterUnlockPairs": [
        {"affectorName": "Gust", "unlockedChapter": 0}, {"affectorName": "Ricochet", "unlockedChapter": 5}]}})";
    r = run("--headless --data-dir " + (remote / "data").string() + " --frames 120 --remote-config " + document.string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(locksIn(remote / "data"), shippedLocks);
}

TEST(HeadlessChapterLocks, TheBotStillEndsThreeLevelsWithTheBossKilled) {
    const TemporaryFolder data("hexring-locks-autoplay");
    auto r = run("--headless --autoplay 3 --seed 1 --data-dir " + data.path().string());
    EXPECT_EQ(r.status, 0) << r.output;
    std::istringstream lines(r.output);
    int levels = 0;
    for (std::string line; std::getline(lines, line);) {
        const auto level = nlohmann::json::parse(line, nullptr, false);
        // Also catches a line that isn't JSON, since a discarded value is no object.
        ASSERT_TRUE(level.is_object()) << line;
        EXPECT_EQ(level["result"], "boss_killed") << line;
        ++levels;
    }
    // Without this count, a run that printed nothing would pass the loop.
    EXPECT_EQ(levels, 3) << r.output;
    EXPECT_EQ(locksIn(data.path()), shippedLocks);
}

}  // namespace
