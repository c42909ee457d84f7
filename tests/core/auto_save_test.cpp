/*
 * Checks how an asset's marked members are saved to a JSON file in the data folder and read back
 * over the values set in the editor. The fixture prepares that folder and a content folder with
 * one asset. A test may put a save file in place, then loads the asset, which also applies the
 * save, and checks members, log and files. The save file has to be there before the first load(),
 * because loading the asset again does not read it again.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/auto_save_s.h"
#include "engine/data/asset_types.h"
#include "support/content_folder.h"
#include "support/engine_fixture.h"
#include "support/temporary_folder.h"

namespace {

using testing_support::readFile;
using testing_support::writeFile;

// Saved as its number, so High appears as 2 in the file; changing a value here would change what a
// saved number means.
enum class Tier { Low = 0, Mid = 1, High = 2 };

// An upgrade-like asset: two saved members, plus a marked enumeration and list, and an editor-only one.
class SavedUpgrade : public engine::AssetOf<SavedUpgrade, kelvaro::AutoSaveS> {
public:
    std::string upgradeName;
    int level = 0;
    Tier tier = Tier::Low;
    std::vector<int> picks;
    float editorOnly = 0.0f;

    static constexpr auto fields() {
        // Members marked RuntimeData go to the save file, in the order listed here. editorOnly has
        // no mark, so it is neither written nor read.
        return engine::fieldsOf(kelvaro::AutoSaveS::fields(),
                                std::make_tuple(engine::field("upgradeName", &SavedUpgrade::upgradeName, engine::RuntimeData),
                                                engine::field("level", &SavedUpgrade::level, engine::RuntimeData),
                                                engine::field("tier", &SavedUpgrade::tier, engine::RuntimeData),
                                                engine::field("picks", &SavedUpgrade::picks, engine::RuntimeData),
                                                engine::field("editorOnly", &SavedUpgrade::editorOnly)));
    }
};

const engine::AssetType<SavedUpgrade> savedUpgradeType("SavedUpgrade");

// These values differ from the member initialisers above, so a test can tell an asset value from a
// C++ default.
constexpr const char* kEditorAsset = R"({"$type": "SavedUpgrade", "savePath": "power_upgrade",
    "upgradeName": "power", "level": 1, "tier": 1, "picks": [7], "editorOnly": 2.5})";

class AutoSave : public testing_support::EngineFixture {
protected:
    // The data folder has to be set before the save directory is created. No asset is loaded here,
    // so a test can still write a save file first.
    void SetUp() override {
        EngineFixture::SetUp();
        data = useDataFolder();
        e().resources().setRoot(content.root());
        content.write("Upgrades/Power", kEditorAsset);
        kelvaro::AutoSaveS::CreateRuntimeDirectory();
    }
    std::filesystem::path saveFile() const { return data / "VaroSave" / "power_upgrade.json"; }
    SavedUpgrade& load() {
        auto* asset = e().resources().load<SavedUpgrade>("Upgrades/Power");
        EXPECT_NE(asset, nullptr);
        return *asset;
    }

    testing_support::ContentFolder content;
    std::filesystem::path data;
};

TEST_F(AutoSave, FreshInstallKeepsEditorValuesAndSaysSoOnce) {
    auto& asset = load();
    EXPECT_TRUE(asset.isLoaded);
    EXPECT_EQ(asset.level, 1);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Warning, "Can Not Found Save:power_upgrade"), 1u);
    load();
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Warning, "Can Not Found Save:power_upgrade"), 1u)
        << "an asset loads at most once per process";
}

TEST_F(AutoSave, SaveWritesTheMarkedMembersInOrderAndLoadReadsThemBack) {
    auto& asset = load();
    asset.level = 3;
    asset.tier = Tier::High;
    asset.picks = {1, 2};
    asset.Save();
    // Exact text: members in the order of fields(), two spaces per level, the enumeration as a
    // number, and no savePath or editorOnly.
    EXPECT_EQ(readFile(saveFile()),
              "{\n  \"upgradeName\": \"power\",\n  \"level\": 3,\n  \"tier\": 2,\n  \"picks\": [\n    1,\n    2\n  ]\n}");
    asset.level = 0;
    asset.tier = Tier::Low;
    asset.picks.clear();
    asset.Load();
    EXPECT_EQ(asset.level, 3);
    EXPECT_EQ(asset.tier, Tier::High);
    EXPECT_EQ(asset.picks, (std::vector<int>{1, 2}));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Info, "jToken:picks"), 1u);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Info, "IsEnum:tier"), 1u);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Info, "other:level"), 1u);
}

struct FileCase {
    const char* name;
    const char* file;
    int level;
    std::string upgradeName;
    float editorOnly;
};

// AutoSave already derives from the gtest base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class AutoSaveFiles : public AutoSave, public ::testing::WithParamInterface<FileCase> {};

TEST_P(AutoSaveFiles, LoadOnlyWhatTheFileHolds) {
    writeFile(saveFile(), GetParam().file);
    auto& asset = load();
    EXPECT_EQ(asset.level, GetParam().level);
    EXPECT_EQ(asset.upgradeName, GetParam().upgradeName);
    EXPECT_EQ(asset.editorOnly, GetParam().editorOnly);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 0u);
}

// A member changes only if it is marked and present in the file: with level and editorOnly given
// as 2 and 9, level becomes 2 and editorOnly stays 2.5.
INSTANTIATE_TEST_SUITE_P(
    AutoSave, AutoSaveFiles,
    ::testing::Values(FileCase{"extra_member_ignored", R"({"level": 4, "unknown": [1, 2]})", 4, "power", 2.5f},
                      FileCase{"missing_member_keeps_value", R"({"upgradeName": "renamed"})", 1, "renamed", 2.5f},
                      FileCase{"unmarked_member_not_read", R"({"level": 2, "editorOnly": 9})", 2, "power", 2.5f},
                      FileCase{"empty_object", "{}", 1, "power", 2.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// With no file under VaroSave, the one named by savePath alone, directly in the data folder and
// without .json, is read. Save writes under VaroSave, so the two files then hold level 7 and level
// 6.
TEST_F(AutoSave, LegacyFileIsReadAndLeftAlone) {
    writeFile(data / "power_upgrade", R"({"level": 6})");
    auto& asset = load();
    EXPECT_EQ(asset.level, 6);
    asset.level = 7;
    asset.Save();
    EXPECT_NE(readFile(saveFile()).find("\"level\": 7"), std::string::npos);
    EXPECT_EQ(readFile(data / "power_upgrade"), R"({"level": 6})");
}

// One level past what any reader takes, inside a member the asset saves.
const std::string kNestedPastTheLimitText =
    R"({"picks": )" + std::string(257, '[') + std::string(257, ']') + "}";
// The cases keep this bare pointer, so the text behind it is a namespace-scope string, defined
// above and therefore built first.
const char* const kNestedPastTheLimit = kNestedPastTheLimitText.c_str();

struct DamagedCase {
    const char* name;
    const char* file;
};

class AutoSaveDamaged : public AutoSave, public ::testing::WithParamInterface<DamagedCase> {};

// One bad member rejects the whole file: with a good upgradeName x before a null level,
// upgradeName stays power. The file is moved to the .damaged-1 name with its text unchanged, which
// frees its own name, so the later Save can write there.
TEST_P(AutoSaveDamaged, IsKeptAsideAndTheAssetTakesItsEditorValuesWhole) {
    writeFile(saveFile(), GetParam().file);
    auto& asset = load();
    EXPECT_EQ(asset.upgradeName, "power") << "no half-loaded record: the member before the bad one is not taken";
    EXPECT_EQ(asset.level, 1);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "cannot be read"), 1u);
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
    EXPECT_EQ(readFile(saveFile().string() + ".damaged-1"), GetParam().file);
    asset.Save();
    EXPECT_NE(readFile(saveFile()).find("\"level\": 1"), std::string::npos);
}

// Valid JSON is not enough: 99999999999 does not fit the int level, whose largest value is
// 2147483647 with 32 bits, and the text "3" is not converted to a number.
INSTANTIATE_TEST_SUITE_P(AutoSave, AutoSaveDamaged,
                         ::testing::Values(DamagedCase{"not_json", "{\"upgradeName\": \"x\", \"level\": "},
                                           DamagedCase{"not_an_object", "[1, 2, 3]"},
                                           DamagedCase{"null_for_number", R"({"upgradeName": "x", "level": null})"},
                                           DamagedCase{"out_of_range", R"({"upgradeName": "x", "level": 99999999999})"},
                                           DamagedCase{"text_for_number", R"({"upgradeName": "x", "level": "3"})"},
                                           DamagedCase{"null_for_enum", R"({"upgradeName": "x", "tier": null})"},
                                           DamagedCase{"nested_past_the_limit", kNestedPastTheLimit}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that cannot be read, or a damaged one that cannot be moved out of the way, may still be
// the player's progress: the asset runs on its editor values and that file is never written over.
struct WithheldCase {
    const char* name;
    void (*prepare)(const std::filesystem::path& saveFile);
    const char* logged;
};

void PrintTo(const WithheldCase& c, std::ostream* os) { *os << c.name; }

class AutoSaveWithheld : public AutoSave, public ::testing::WithParamInterface<WithheldCase> {};

TEST_P(AutoSaveWithheld, KeepsTheFileByteForByteAndSavesNothingThisRun) {
    GetParam().prepare(saveFile());
    // A folder has no text to compare, so that case checks that it is still a folder.
    const bool folder = std::filesystem::is_directory(saveFile());
    const std::string before = folder ? std::string() : readFile(saveFile());
    auto& asset = load();
    EXPECT_EQ(asset.level, 1);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, GetParam().logged), 1u);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Warning, "Can Not Found Save"), 0u) << "it is there";
    asset.level = 4;
    asset.Save();
    asset.Save();
    // Loading logs this once and the first Save once; the second Save adds nothing, or the count
    // would be 3.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "is not written in this run"), 2u)
        << "once on loading, once on the first save";
    if (folder) EXPECT_TRUE(std::filesystem::is_directory(saveFile()));
    else EXPECT_EQ(readFile(saveFile()), before);
}

INSTANTIATE_TEST_SUITE_P(
    AutoSave, AutoSaveWithheld,
    ::testing::Values(
        WithheldCase{"folder_in_its_place", [](const std::filesystem::path& file) { std::filesystem::create_directories(file / "x"); },
                     "cannot be read (a folder stands in its place)"},
        WithheldCase{"damaged_and_every_aside_name_taken",
                     [](const std::filesystem::path& file) {
                         writeFile(file, R"({"level": "broken)");
                         // Takes .damaged-1 to .damaged-9999. If a name that the loader tries were
                         // still free, the file would be moved there and the case would no longer
                         // hold.
                         for (int n = 1; n < 10000; ++n) writeFile(file.string() + ".damaged-" + std::to_string(n), "");
                     },
                     "cannot be kept aside"}),
    [](const auto& info) { return std::string(info.param.name); });

// Permissions bind every user but the super-user, for whom such a file still reads.
TEST_F(AutoSave, AFileThePlayerMayNotReadIsLeftAsItIs) {
    if (::geteuid() == 0) GTEST_SKIP() << "the super-user reads every file";
    writeFile(saveFile(), R"({"level": 9})");
    std::filesystem::permissions(saveFile(), std::filesystem::perms::none);
    auto& asset = load();
    asset.Save();
    // Give the rights back before readFile, which could not open the file otherwise. By then Save
    // has run, and the level 9 still in the file shows that it wrote nothing.
    std::filesystem::permissions(saveFile(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(asset.level, 1);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "cannot be read (Permission denied)"), 1u);
    EXPECT_EQ(readFile(saveFile()), R"({"level": 9})");
}

TEST_F(AutoSave, ASaveKilledHalfWayLeavesTheOldFileReadable) {
    writeFile(saveFile(), R"({"level": 5})");
    // What a process killed while writing leaves behind: the temporary file, never a torn target.
    writeFile(saveFile().string() + ".tmp-123-0", R"({"level": 6, "upgr)");
    EXPECT_EQ(load().level, 5);
}

TEST_F(AutoSave, ASaveThatCannotBeWrittenFailsToTheCaller) {
    auto& asset = load();
    // A plain file now holds the folder's name, so Save has nowhere to write. Unlike a withheld
    // file, which Save passes over with a log entry, this reaches the caller as an exception.
    std::filesystem::remove_all(data / "VaroSave");
    writeFile(data / "VaroSave", "a file where the folder should be");
    EXPECT_THROW(asset.Save(), std::runtime_error);
}

TEST_F(AutoSave, ValidationWarnsAboutABlankSavePath) {
    auto& asset = load();
    // Spaces alone count as blank. The warning names the asset, Power, not the path.
    asset.savePath = "  ";
    asset.OnValidate();
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Warning, "Please set savepath!:Power"), 1u);
}

TEST_F(AutoSave, ClearSaveAndOpenSaveFileOfAMissingFile) {
    auto& asset = load();
    // Makes the file that ClearSave then deletes, so that OpenSaveFile meets a missing file.
    asset.Save();
    asset.ClearSave();
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
    asset.OpenSaveFile();
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Warning, "Power:file not exist:"), 1u);
}

// Uses its own engine without the fixture, whose SetUp calls CreateRuntimeDirectory itself and
// would hide a startUp that does not. The path must be set before startUp, which makes the folder
// there.
TEST(AutoSaveStartUp, TheSaveFolderIsMadeBeforeTheSplashScreen) {
    const testing_support::TemporaryFolder temporary("hexring-startup");  // outlives the engine, which may still write
    engine::Engine e;
    const auto folder = temporary / "data";
    e.setPersistentDataPath(folder);
    e.startUp();
    EXPECT_TRUE(std::filesystem::is_directory(folder / "VaroSave"));
}

}  // namespace
