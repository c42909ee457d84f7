/*
 * Checks the wiping of saved data: preferences, files in nested folders and the data folder
 * itself. The fixture fills a temporary data folder before each test, and the tests then wipe it
 * directly, through the variant that also quits, or through the debug panel.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/common.h"
#include "core/sr_options_varo_core.h"
#include "support/content_folder.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::writeFile;

class Wipe : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        data = useDataFolder();
        writeFile(data / "VaroSave" / "a.json", "{}");
        writeFile(data / "History" / "deep" / "b.json", "{}");
        writeFile(data / "top.json", "{}");
        e().preferences().setInt("Level", 4);
        // Saving creates preferences.json in the data folder, which the first test expects among
        // the logged files.
        e().preferences().save();
    }
    fs::path data;
};

TEST_F(Wipe, DeletesEveryPreferenceAndFileAndTheFolder) {
    kelvaro::Common::DeleteAllSave();
    EXPECT_FALSE(e().preferences().hasKey("Level"));
    EXPECT_FALSE(fs::exists(data));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Warning, "DeleteAllSave"), 1u);
    for (const char* file : {"a.json", "b.json", "top.json", "preferences.json"}) {
        EXPECT_EQ(engine::Log::count(engine::LogLevel::Info, file), 1u) << file << " is logged before it goes";
    }
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 0u);
}

TEST_F(Wipe, NeverFollowsALinkOutOfTheDataFolder) {
    testing_support::ContentFolder outside;
    writeFile(outside.root() / "precious.txt", "keep me");
    // Deleting recursively has to remove the link itself, not what it points to.
    fs::create_directory_symlink(outside.root(), data / "link");
    kelvaro::Common::DeleteAllSave();
    EXPECT_TRUE(fs::exists(outside.root() / "precious.txt"));
    EXPECT_FALSE(fs::exists(data));
}

TEST_F(Wipe, AndQuitWipesAgainWhileQuitting) {
    kelvaro::Common::DeleteAllSaveAndQuit();
    EXPECT_TRUE(e().quitRequested());
    // A file written between the request and the real quit shows that a second wipe runs during
    // quit().
    writeFile(data / "written-meanwhile.json", "{}");
    e().quit();
    EXPECT_FALSE(fs::exists(data / "written-meanwhile.json"));
}

TEST_F(Wipe, TheDebugOptionWipesOnlyOnTheFifthPress) {
    // The debug option is pressed only after start-up, which logs the build number once; four
    // presses then bring the count to five.
    e().startUp();
    auto& panel = e().debugOptions();
    for (int press = 1; press <= 4; ++press) {
        ASSERT_TRUE(panel.press("KelVaro", "DeleteSave_x5"));
        EXPECT_TRUE(fs::exists(data / "top.json")) << "press " << press;
    }
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Warning, "buildNumber:1"), 5u) << "start-up and four presses";
    panel.press("KelVaro", "DeleteSave_x5");
    EXPECT_FALSE(fs::exists(data / "top.json"));
    EXPECT_TRUE(e().quitRequested());
}

}  // namespace
