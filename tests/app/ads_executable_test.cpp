#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/preferences.h"
#include "support/shell_command.h"
#include "support/temporary_folder.h"

namespace {

using testing_support::TemporaryFolder;

// The lines the stand-in ad manager logs when its banner goes on screen and when it is removed.
constexpr const char* BannerShown = "Ads: the banner shows";
constexpr const char* BannerRemoved = "Ads: the banner is removed";

testing_support::CommandResult run(const std::string& args) {
    return testing_support::runShell(std::string(HEXRING_EXE) + " " + args + " 2>&1");
}

// The value as the preferences file in `data` holds it.
int savedInt(const std::filesystem::path& data, const char* key) {
    engine::Preferences saved;
    saved.open(data / engine::Preferences::fileName);
    return saved.getInt(key, 0);
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
}

// An account that owns "no_ads": the first run restores it, saves the flag and takes the banner
// away; the next run never puts a banner on screen.
TEST(AdsExecutable, OwnedNoAdsRemovesTheBannerAndTheNextRunShowsNone) {
    const TemporaryFolder folder("hexring-no-ads");
    const auto data = folder / "data";
    std::filesystem::create_directories(data);
    std::ofstream(data / "receipts.json") << R"({"owned": ["no_ads"]})";
    const std::string args = "--headless --frames 120 --seed 3 --log-level info --data-dir " + data.string();

    const auto first = run(args);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(savedInt(data, "no_ads"), 1) << first.output;
    const auto shown = first.output.find(BannerShown);
    const auto removed = first.output.find(BannerRemoved);
    ASSERT_NE(removed, std::string::npos) << first.output;
    // Shown before the store answered, then removed.
    EXPECT_LT(shown, removed) << first.output;

    const auto second = run(args);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(count(second.output, BannerShown), 0u) << second.output;
    EXPECT_EQ(count(second.output, "[Custom-Ads] Banner active : false"), 1u) << second.output;
    EXPECT_EQ(count(second.output, BannerRemoved), 1u) << "loaded, then removed unseen: " << second.output;
}

// A bot's level: its start and end records carry the shown level and "chapter", the end's read
// after a win has counted.
TEST(AdsExecutable, AnAutoplayedLevelIsRecordedWithTheShownLevelAndTheChapter) {
    const TemporaryFolder folder("hexring-autoplay-records");
    const auto data = folder / "data";
    const auto r = run("--headless --autoplay 1 --seed 2 --log-level error --data-dir " + data.string());
    ASSERT_EQ(r.status, 0) << r.output;
    const int chapterAfter = savedInt(data, "success_level_count") + 1;
    std::ifstream in(data / "analytics.jsonl");
    ASSERT_TRUE(in);
    std::vector<std::string> kinds;
    for (std::string line; std::getline(in, line);) {
        const auto record = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(record.is_discarded()) << line;
        const std::string kind = record.value("kind", "");
        if (kind != "level_started" && kind != "level_completed") continue;
        kinds.push_back(kind);
        EXPECT_EQ(record.value("level", -1), 1) << line;
        ASSERT_TRUE(record.contains("params")) << line;
        EXPECT_EQ(record["params"].value("chapter", 0), kind == "level_started" ? 1 : chapterAfter) << line;
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"level_started", "level_completed"}));
}

}  // namespace
