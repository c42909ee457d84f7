#include <gtest/gtest.h>

#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "support/shell_command.h"
#include "support/temporary_folder.h"

namespace {

using Run = testing_support::CommandResult;
using testing_support::TemporaryFolder;

// `streams` redirects what the command writes; by default stderr joins stdout. `env` goes before
// the command (variables to set or unset).
Run run(const std::string& args, const char* streams = "2>&1", const std::string& env = "") {
    return testing_support::runShell(env + std::string(HEXRING_EXE) + " " + args + " " + streams);
}

TEST(Executable, HeadlessRunStepsAndExitsNormally) {
    auto r = run("--headless --frames 30 --seed 4 --log-level error");
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST(Executable, BadFlagsExitWithStatusTwoAndOneLine) {
    for (const char* args : {"--nope", "--frames many", "--log-level shouty"}) {
        auto r = run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    }
}

TEST(Executable, HelpListsTheFlags) {
    auto r = run("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* flag : {"--headless", "--frames", "--seconds", "--seed", "--log-level", "--remote-config", "--print-config",
                             "--window", "--screenshot"}) {
        EXPECT_NE(r.output.find(flag), std::string::npos) << flag;
    }
}

TEST(Executable, WithoutADesktopItSaysItRunsHeadless) {
    auto r = run("--frames 3", "2>&1", "env -u DISPLAY -u WAYLAND_DISPLAY ");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("headless"), std::string::npos) << r.output;
}

TEST(Executable, AWindowThatCannotOpenFallsBackToHeadlessInOneLine) {
    // A display is named, but no server answers there. What SDL and X11 keep is theirs, not ours.
    auto r = run("--frames 3 --log-level error", "2>&1",
                 "env -u WAYLAND_DISPLAY DISPLAY=:7391 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("running headless"), std::string::npos) << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

// Asked for a picture that was never drawn: the run goes on, then says so and ends with status 1.
TEST(Executable, AScreenshotWithoutAWindowIsReportedAsNotWritten) {
    const TemporaryFolder folder("hexring-shot");
    const auto shot = folder / "shot.png";
    for (const char* how : {"--headless ", ""}) {
        auto r = run(std::string(how) + "--frames 3 --log-level error --screenshot " + shot.string(), "2>&1",
                     "env -u DISPLAY -u WAYLAND_DISPLAY ");
        EXPECT_EQ(r.status, 1) << how << r.output;
        EXPECT_NE(r.output.find("screenshot " + shot.string() + " is not written"), std::string::npos) << r.output;
        EXPECT_FALSE(std::filesystem::exists(shot));
    }
}

}  // namespace

namespace {

TEST(Executable, TheDataFolderGetsTheSaveFolder) {
    const TemporaryFolder temporary("hexring-data");
    const auto folder = temporary / "data";
    auto r = run("--headless --frames 10 --data-dir " + folder.string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(std::filesystem::is_directory(folder / "VaroSave"));
}

TEST(Executable, ADamagedPreferencesFileIsKeptAsideAndTheRunEndsNormally) {
    const TemporaryFolder folder("hexring-damaged");
    std::ofstream(folder / "preferences.json") << "{not json";
    auto r = run("--headless --frames 10 --data-dir " + folder.path().string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("preferences"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.json.damaged-1"));
}

}  // namespace

namespace {

// Beside the defaults: an object member, a member sent as a string holding JSON, a broken one,
// scalars as numbers and as text, and a boss order that the defaults fill in by position.
constexpr const char* fixtureDocument = R"({
  "advertisement": {"firstInterstitialLevel": 7},
  "rate_popup": "{\"firstLevel\": 2, \"interval\": 4}",
  "chests_config": "{not json",
  "evolve_interval": 0,
  "double_hand": {"offerLevels": [4]},
  "level_end_tap_timing_duration": "2.5",
  "iap_products": {"productAmounts": [{"productKey": "coin_pack_small_amount", "productAmount": 900}]},
  "boss_order": {"defaultProperties": {"bossConfigs": [{"order": 50}, {"bossId": "valkyrie_first", "order": 5}]}}
})";

TEST(Executable, PrintConfigShowsTheDocumentAppliedOverTheDefaults) {
    const TemporaryFolder folder("hexring-print-config");
    const auto document = folder / "remote.json";
    std::ofstream(document) << fixtureDocument;
    auto r = run("--headless --data-dir " + (folder / "data").string() + " --remote-config " + document.string() +
                     " --print-config",
                 "2>/dev/null");
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    const auto printed = nlohmann::json::parse(r.output);

    EXPECT_EQ(printed["advertisement"],
              nlohmann::json::parse(R"({"firstInterstitialLevel":7,"interstitialInterval":0,"rewardedIsActive":false})"));
    EXPECT_EQ(printed["rate_popup"], nlohmann::json::parse(R"({"firstLevel":2,"interval":4,"isDeactive":false})"));
    EXPECT_EQ(printed["chests_config"]["chestConfigs"][0]["chestId"], "wooden_chest");  // kept its defaults
    EXPECT_EQ(printed["pets"]["pets"].size(), 4u);  // no document: the defaults
    EXPECT_EQ(printed["double_hand"], nlohmann::json::parse(R"({"powerMultiplier":0,"offerLevels":[4],"skipAdsPrice":0})"));
    EXPECT_EQ(printed["evolve_interval"], 0);
    EXPECT_EQ(printed["level_end_tap_timing_duration"], 2.5);
    EXPECT_EQ(printed["ignore_level_count_in_loop"], 1);
    EXPECT_EQ(printed["coin_pack_small_amount"], 900);
    const auto& bosses = printed["boss_order"]["defaultProperties"]["bossConfigs"];
    ASSERT_EQ(bosses.size(), 2u);
    EXPECT_EQ(bosses[0]["bossId"], "valkyrie_first");
    EXPECT_EQ(bosses[0]["chestReward"], "iron_chest");  // the asset's second boss fills in what is left out
    EXPECT_EQ(bosses[1]["order"], 50);
}

// Fed back as the remote document, what --print-config prints resolves to the same configuration,
// with nothing to complain about: over the shipped defaults, and over a document that changes some.
TEST(Executable, ThePrintedConfigurationIsARemoteDocumentThatResolvesToItself) {
    const TemporaryFolder folder("hexring-round-trip");
    std::ofstream(folder / "changed.json") << fixtureDocument;
    for (const char* start : {"", "changed.json"}) {
        SCOPED_TRACE(*start ? start : "shipped defaults");
        const std::string data = " --data-dir " + (folder / "data").string();
        const std::string remote = *start ? " --remote-config " + (folder / start).string() : std::string();
        auto first = run("--headless --print-config" + data + remote, "2>/dev/null");
        ASSERT_EQ(first.status, 0) << first.output;
        std::ofstream(folder / "printed.json") << first.output;
        auto again = run("--headless --print-config --log-level error" + data + " --remote-config " +
                             (folder / "printed.json").string(),
                         ("2>" + (folder / "errors.txt").string()).c_str());
        ASSERT_EQ(again.status, 0) << again.output;
        EXPECT_EQ(nlohmann::json::parse(again.output), nlohmann::json::parse(first.output));
        std::ifstream errors(folder / "errors.txt");
        const std::string logged(std::istreambuf_iterator<char>(errors), {});
        EXPECT_EQ(logged.find("Remote configuration"), std::string::npos) << logged;
        EXPECT_EQ(logged.find("BossOrderRemoteConfig"), std::string::npos) << logged;
    }
}

// A report that cannot be written is a failed run, said in one line.
TEST(Executable, OutputThatCannotBeWrittenEndsWithStatusOne) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const TemporaryFolder folder("hexring-full-output");
    const std::string data = " --data-dir " + (folder / "data").string();
    for (const char* args : {"--headless --print-config", "--headless --autoplay 1 --level-timeout 2"}) {
        SCOPED_TRACE(args);
        auto r = run(std::string(args) + " --log-level error" + data, "2>&1 >/dev/full");
        EXPECT_EQ(r.status, 1) << r.output;
        const auto said = r.output.find("hexring: ");
        ASSERT_NE(said, std::string::npos) << r.output;
        EXPECT_NE(r.output.find("could not be", said), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("hexring: ", said + 1), std::string::npos) << "one line: " << r.output;
    }
}

TEST(Executable, ARemoteConfigurationThatCannotBeUsedIsOneLineAndStatusTwo) {
    const TemporaryFolder folder("hexring-bad-remote");
    std::ofstream(folder / "array.json") << "[1, 2]";
    std::ofstream(folder / "broken.json") << "{\n\"a\": ";
    std::ofstream(folder / "deep.json") << "{\"a\": " << std::string(60000, '[') << std::string(60000, ']') << "}";
    for (const char* name : {"missing.json", "array.json", "broken.json", "deep.json"}) {
        const auto file = (folder / name).string();
        auto r = run("--headless --frames 5 --data-dir " + (folder / "data").string() + " --remote-config " + file);
        EXPECT_EQ(r.status, 2) << name << ": " << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_NE(r.output.find(file), std::string::npos) << r.output;
    }
}

// A member that carries its document as text is read when its feature resolves: too deep, it is
// that feature's error, and the game goes on.
TEST(Executable, AMemberNestedTooDeepIsLoggedAndTheRunGoesOn) {
    const TemporaryFolder folder("hexring-deep-member");
    const std::string cards = "{\\\"remoteSpellAffectors\\\": " + std::string(60000, '[') + std::string(60000, ']') + "}";
    std::ofstream(folder / "remote.json") << "{\"spell_affectors\": \"" << cards << "\"}";
    auto r = run("--headless --frames 30 --log-level error --data-dir " + (folder / "data").string() + " --remote-config " +
                 (folder / "remote.json").string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("spell-card document cannot be read: JSON nested deeper than 256 levels"), std::string::npos)
        << r.output.substr(0, 2000);
}

// The first level played through: a gate and coin blocks on the way, the field broken through,
// the boss killed and the level counted as won.
TEST(Executable, TheBotKillsTheFirstBossAndTheLevelCountsAsWon) {
    const TemporaryFolder folder("hexring-autoplay");
    auto r = run("--headless --autoplay 1 --level-timeout 120 --seed 3 --data-dir " + (folder / "data").string(), "2>/dev/null");
    EXPECT_EQ(r.status, 0) << r.output;
    ASSERT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    const auto line = nlohmann::json::parse(r.output);
    EXPECT_EQ(line["level"], 1);
    EXPECT_EQ(line["level_index"], 0);
    EXPECT_EQ(line["result"], "boss_killed");
    EXPECT_EQ(line["boss"], "mage_01");
    EXPECT_GE(line["gates"].get<int>(), 1);
    EXPECT_GT(line["coins"].get<std::int64_t>(), 0);
    const auto preferences = nlohmann::json::parse(std::ifstream(folder / "data" / "preferences.json"));
    EXPECT_EQ(preferences["success_level_count"]["int"], 1) << preferences.dump();
}

// A level whose time runs out is reported where the bot stood, and the run fails.
TEST(Executable, ALevelWhoseTimeRunsOutIsReportedAsATimeout) {
    const TemporaryFolder folder("hexring-autoplay-timeout");
    auto r = run("--headless --autoplay 1 --level-timeout 20 --seed 3 --data-dir " + (folder / "data").string(), "2>/dev/null");
    EXPECT_EQ(r.status, 1) << r.output;
    ASSERT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    const auto line = nlohmann::json::parse(r.output);
    EXPECT_EQ(line["result"], "timeout");
    EXPECT_EQ(line["state"], "RunState");
    EXPECT_NEAR(line["seconds"].get<double>(), 20.0, 0.05);
}

// Save files the game cannot use are never written over: a damaged one that cannot be moved aside
// and one that cannot be read (a folder in its place) are as they were after a run that saves.
TEST(Executable, SavesItCannotUseAreLeftByteForByte) {
    TemporaryFolder folder("hexring-kept-saves");
    const auto saves = folder / "data" / "VaroSave";
    std::filesystem::create_directories(saves / "upgrade_power.json" / "inside");
    const std::string damaged = R"({"savedSpellOrders": [{"affectorIds": [1, )";
    std::ofstream(saves / "spell_data.json") << damaged;
    for (int n = 1; n < 10000; ++n) std::ofstream(saves / ("spell_data.json.damaged-" + std::to_string(n)));
    auto r = run("--headless --frames 30 --data-dir " + (folder / "data").string(), "2>&1 >/dev/null");
    EXPECT_EQ(r.status, 0) << r.output;
    std::ifstream in(saves / "spell_data.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
    EXPECT_TRUE(std::filesystem::is_directory(saves / "upgrade_power.json" / "inside"));
    EXPECT_NE(r.output.find("spell_data.json of SpellData is damaged"), std::string::npos) << r.output;
}

}  // namespace
