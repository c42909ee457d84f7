/*
 * Checks the engine's saved preferences from both sides: what the running engine reports and what
 * its JSON file holds. A test changes values through the engine's own store, lets step() end a
 * frame, then reads the file back through a second store or as raw text. Tests that begin with
 * prepared files write them first and then set the data path again, which makes the engine read
 * that folder anew. Two tables cover damaged content that is moved aside and files that must stay
 * untouched. Each test starts with the data folder chosen in SetUp; the last one rebuilds the
 * engine without it.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/file_system.h"
#include "engine/data/json_mapping.h"
#include "engine/data/preferences.h"
#include "support/content_folder.h"
#include "support/engine_fixture.h"
#include "support/file_size_limit.h"

namespace {

namespace fs = std::filesystem;
using engine::FileSystem;
using engine::Log;
using engine::LogLevel;
using engine::Preferences;

// The path helpers depend on folder alone and not on the engine, so file() and readBack() still
// work after a test has destroyed the engine. The engine_shut_down case relies on that.
class PreferencesTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder = useDataFolder();
    }

    Preferences& prefs() { return e().preferences(); }
    fs::path file() const { return folder / Preferences::fileName; }
    // Yields nullopt while there is no file, so a test that dereferences the result needs a save
    // or putOnDisk before it.
    std::optional<std::string> onDisk() const { return FileSystem::readFile(file()); }
    // What a new process would read now, without the engine saving first.
    Preferences readBack() const {
        Preferences fromDisk;
        fromDisk.open(file());
        return fromDisk;
    }
    // The temporary stream is closed at the end of the statement, so the whole text is in the file
    // before the next call reads it. Earlier content is replaced. Binary mode keeps the bytes
    // exactly as given.
    void putOnDisk(const std::string& content) const { std::ofstream(file(), std::ios::binary) << content; }
    std::vector<std::string> filesInFolder() const { return testing_support::namesIn(folder); }

    fs::path folder;
};

using testing_support::FileSizeLimit;

TEST_F(PreferencesTest, KeysHoldOneTypeAndDefaultOtherwise) {
    EXPECT_EQ(prefs().getInt("coins", 5), 5);
    EXPECT_EQ(prefs().getString("coins", "none"), "none");
    EXPECT_FALSE(prefs().hasKey("coins"));

    prefs().setInt("coins", 120);
    prefs().setFloat("volume", 0.5f);
    prefs().setString("name", "Ann");
    EXPECT_EQ(prefs().getInt("coins"), 120);
    EXPECT_EQ(prefs().getFloat("coins", -1.0f), -1.0f) << "an int is not read as a float";
    EXPECT_EQ(prefs().getString("coins", "d"), "d");
    EXPECT_EQ(prefs().getInt("volume", 7), 7);
    EXPECT_EQ(prefs().getFloat("volume"), 0.5f);
    EXPECT_EQ(prefs().getString("name"), "Ann");

    prefs().setString("coins", "many");  // a new type replaces the old value
    EXPECT_EQ(prefs().getInt("coins", -1), -1);
    EXPECT_EQ(prefs().getString("coins"), "many");

    prefs().deleteKey("coins");
    prefs().deleteKey("never-set");
    EXPECT_FALSE(prefs().hasKey("coins"));
    // Deleting a key that was never set changes nothing: of the three keys set, coins is gone, and
    // volume and name remain.
    EXPECT_EQ(prefs().count(), 2u);
    prefs().deleteAll();
    EXPECT_EQ(prefs().count(), 0u);
    EXPECT_FALSE(prefs().hasKey("name"));
}

TEST_F(PreferencesTest, EveryValueComesBackFromDiskExactly) {
    const std::vector<int> ints = {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // Values that a careless text form would lose: 0.1f has no exact binary form, -0.0f has a sign
    // to keep, and 1e-45f is the smallest positive float. 16777217 is 2^24 + 1, which a float
    // cannot hold, so the literal itself is already rounded to 16777216.
    const std::vector<float> floats = {0.1f, -0.0f, 1e-45f, std::numeric_limits<float>::max(), -3.4e38f, 16777217.0f};
    // The string with a zero byte needs its length spelled out, 3 + 1 + 6 = 10, because
    // construction from a plain literal would stop at the zero. The last string looks like a
    // stored entry and must still come back as text.
    const std::vector<std::string> strings = {"", "caf\xc3\xa9 \xe2\x82\xac", "quote \" back \\ slash", "line\nbreak\t",
                                              std::string("nul\0inside", 10), "{\"int\": 1}"};
    for (std::size_t i = 0; i < ints.size(); ++i) prefs().setInt("int" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) prefs().setFloat("float" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < strings.size(); ++i) prefs().setString("string" + std::to_string(i), strings[i]);
    // An empty key is a key like the others, and so is one with slashes, quotes and non-ASCII
    // letters.
    prefs().setInt("", 1);
    prefs().setInt("odd/key.with \"marks\" \xd0\xba", 2);
    step();

    const Preferences back = readBack();
    EXPECT_EQ(back.count(), prefs().count());
    for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(back.getInt("int" + std::to_string(i)), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) {
        // The default 99 is none of the stored values, so a key missing from the file cannot pass
        // for a match.
        const float f = back.getFloat("float" + std::to_string(i), 99.0f);
        EXPECT_EQ(f, floats[i]) << i;
        // -0.0f == 0.0f is true, so the comparison above would not notice a lost minus sign.
        EXPECT_EQ(std::signbit(f), std::signbit(floats[i])) << i;
    }
    for (std::size_t i = 0; i < strings.size(); ++i) EXPECT_EQ(back.getString("string" + std::to_string(i)), strings[i]);
    EXPECT_EQ(back.getInt(""), 1);
    EXPECT_EQ(back.getInt("odd/key.with \"marks\" \xd0\xba"), 2);
    EXPECT_EQ(Log::count(LogLevel::Error), 0u);
}

// The file's layout: other versions of the game read and write the same file.
TEST_F(PreferencesTest, ReadsTheFileLayout) {
    putOnDisk(R"({"coins": {"int": 250}, "volume": {"float": 0.5}, "whole": {"float": 2}, "name": {"string": "Ann"}})");
    // Setting the same folder again makes the engine read the file. No preference has been changed
    // yet, so there is no pending save to replace the text put there.
    e().setPersistentDataPath(folder);
    EXPECT_EQ(prefs().getInt("coins"), 250);
    EXPECT_EQ(prefs().getFloat("volume"), 0.5f);
    // A whole number such as 2 is accepted under "float"; the entry's tag decides the type and not
    // the way the number is written.
    EXPECT_EQ(prefs().getFloat("whole"), 2.0f);
    EXPECT_EQ(prefs().getString("name"), "Ann");

    prefs().setInt("coins", 251);
    step();
    const auto doc = engine::JsonMapping::parse(*onDisk());
    // Both sides are parsed before they are compared, so key order and spacing in the file do not
    // matter.
    EXPECT_EQ(doc, engine::JsonMapping::parse(
                       R"({"coins": {"int": 251}, "name": {"string": "Ann"}, "volume": {"float": 0.5}, "whole": {"float": 2.0}})"));
}

TEST_F(PreferencesTest, AChangeIsOnDiskWhenItsFrameEnds) {
    prefs().setInt("coins", 1);
    EXPECT_EQ(onDisk(), std::nullopt) << "nothing is written in the middle of a frame";
    step();
    EXPECT_EQ(readBack().getInt("coins"), 1);

    // A change made late in a frame, by whatever runs in it, is saved by the end of that frame.
    int frame = 0;
    // The handler is added after the first step, so its counter reaches 2 in step(2) and 3 in the
    // single step that follows. The change is made in the EndOfFrame phase itself, which means
    // saving has to come after these handlers.
    e().addPhaseHandler(engine::FramePhase::EndOfFrame, [&] {
        if (++frame == 3) prefs().setString("late", "yes");
    });
    step(2);
    EXPECT_FALSE(readBack().hasKey("late"));
    step();
    EXPECT_EQ(readBack().getString("late"), "yes");
}

TEST_F(PreferencesTest, NothingIsWrittenInAFrameWithoutAChange) {
    prefs().setInt("coins", 1);
    prefs().setFloat("volume", 0.5f);
    step();
    // Something other than the game puts its own text there; a frame that writes would replace it.
    const std::string marker = R"({"marker": {"int": 1}})";
    putOnDisk(marker);
    step(3);
    prefs().setInt("coins", 1);  // the same values are no change
    prefs().setFloat("volume", 0.5f);
    prefs().deleteKey("absent");
    step();
    EXPECT_EQ(onDisk(), marker);
    EXPECT_FALSE(prefs().dirty());

    prefs().setInt("coins", 2);
    step();
    // A save writes the whole store from memory and merges nothing from the file, so the marker
    // disappears.
    EXPECT_EQ(readBack().getInt("coins"), 2);
    EXPECT_FALSE(readBack().hasKey("marker"));
}

// The action receives the optional that holds the engine, not the engine itself, so that one case
// can destroy it.
struct Moment {
    const char* name;
    std::function<void(std::optional<engine::Engine>&)> happen;
};

// GoogleTest finds this by argument lookup when it prints a parameter, so a failure shows the name
// and not raw bytes.
void PrintTo(const Moment& m, std::ostream* os) { *os << m.name; }

class SavingMoment : public PreferencesTest, public ::testing::WithParamInterface<Moment> {};

// No step() comes between the changes and the reading, so the end of a frame cannot be what saved
// them. After the action the test must not call prefs(), because the engine may be gone.
TEST_P(SavingMoment, WritesAtOnce) {
    step();
    prefs().setInt("coins", 9);
    prefs().setString("name", "Bo");
    GetParam().happen(engine);
    const Preferences back = readBack();
    EXPECT_EQ(back.getInt("coins"), 9);
    EXPECT_EQ(back.getString("name"), "Bo");
}

// The last lambda turns each name into part of the test's name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Moments, SavingMoment,
                         ::testing::Values(Moment{"pause", [](auto& e) { e->setApplicationPaused(true); }},
                                           Moment{"focus_loss", [](auto& e) { e->setApplicationFocused(false); }},
                                           Moment{"quit", [](auto& e) { e->quit(); }},
                                           Moment{"engine_shut_down", [](auto& e) { e.reset(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, DeleteAllWritesAnEmptyStore) {
    prefs().setInt("coins", 1);
    step();
    prefs().deleteAll();
    step();
    EXPECT_EQ(readBack().count(), 0u);
    // An empty store is still written as an empty object; the file is not removed.
    EXPECT_EQ(engine::JsonMapping::parse(*onDisk()), engine::Json::object());
}

class DamagedFile : public PreferencesTest, public ::testing::WithParamInterface<const char*> {};

// Lists nested 300 deep are well-formed JSON, so it is the depth that gets this text rejected. The
// table keeps just a pointer to the characters, so the string has to live at namespace scope.
const std::string kNestedPastTheLimit = "{\"a\": " + std::string(300, '[') + std::string(300, ']') + "}";

TEST_P(DamagedFile, IsKeptAsideAndReadAsEmpty) {
    const std::string damaged = GetParam();
    putOnDisk(damaged);
    e().setPersistentDataPath(folder);

    // One bad entry empties the whole store: the table's document with a "good" and a "bad" key
    // also has to give a count of 0.
    EXPECT_EQ(prefs().count(), 0u);
    EXPECT_EQ(prefs().getInt("a", -1), -1);
    EXPECT_EQ(Log::count(LogLevel::Error, "damaged"), 1u);
    // The damaged file is renamed and not copied, so preferences.json itself is absent until the
    // next save.
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"preferences.json.damaged-1"});
    EXPECT_EQ(FileSystem::readFile(folder / "preferences.json.damaged-1"), damaged) << "kept as it was";

    prefs().setInt("fresh", 1);
    step();
    // Drops the error logged for the damaged file, so that the count below covers the reading of
    // the new file alone.
    Log::clear();
    const Preferences back = readBack();
    EXPECT_EQ(back.getInt("fresh"), 1);
    EXPECT_EQ(back.count(), 1u);
    EXPECT_EQ(Log::count(LogLevel::Error), 0u) << "the next save wrote a good file";

    // Damaged again: kept beside the first, which is not overwritten.
    putOnDisk(damaged);
    e().setPersistentDataPath(folder);
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"preferences.json.damaged-1", "preferences.json.damaged-2"}));
}

// The rows go from unparsable text, through valid JSON whose top level is not an object, to
// entries of the wrong shape: no tag, two tags, an unknown tag or a value that does not fit its
// tag. 4294967296 is 2^32, too large for an int, and 1e39 is beyond the largest float, about
// 3.4e38.
INSTANTIATE_TEST_SUITE_P(Table, DamagedFile,
                         ::testing::Values("", "not json", "{\"a\": {\"int\": 1}", "\xff\xfe{}", "[1, 2]", "\"text\"",
                                           "null", R"({"a": 5})", R"({"a": {}})", R"({"a": {"int": 1, "float": 2}})",
                                           R"({"a": {"bool": true}})", R"({"a": {"int": "5"}})", R"({"a": {"int": 1.5}})",
                                           R"({"a": {"int": 4294967296}})", R"({"a": {"float": "x"}})",
                                           R"({"a": {"float": null}})", R"({"a": {"float": 1e39}})",
                                           R"({"a": {"string": 2}})",
                                           R"({"good": {"int": 1}, "bad": {"string": ["x"]}})",
                                           kNestedPastTheLimit.c_str()));

// What cannot be read, or moved out of the way when damaged, may hold the player's progress: the
// game runs on empty preferences and never writes over it in that run.
struct UntouchableFile {
    const char* name;
    void (*prepare)(const fs::path& file);
    const char* logged;
};

void PrintTo(const UntouchableFile& c, std::ostream* os) { *os << c.name; }

class UntouchablePreferences : public PreferencesTest, public ::testing::WithParamInterface<UntouchableFile> {};

TEST_P(UntouchablePreferences, AreReadAsEmptyAndNeverWrittenOver) {
    GetParam().prepare(file());
    // An empty string marks the folder case. The damaged case always has some text in it, so
    // before.empty() is enough to tell the two apart further down.
    const std::string before = fs::is_directory(file()) ? std::string() : *onDisk();
    e().setPersistentDataPath(folder);
    EXPECT_EQ(prefs().count(), 0u);
    EXPECT_EQ(Log::count(LogLevel::Error, GetParam().logged), 1u);
    prefs().setInt("coins", 3);
    step();
    // Three chances to write are tried after the change: the end of a frame, a direct save(),
    // which has to report failure, and quitting.
    EXPECT_FALSE(prefs().save());
    e().quit();
    if (before.empty()) EXPECT_TRUE(fs::is_directory(file()));
    else EXPECT_EQ(onDisk(), before);
    EXPECT_EQ(prefs().getInt("coins"), 3) << "the run goes on with what it has";
}

INSTANTIATE_TEST_SUITE_P(
    Table, UntouchablePreferences,
    ::testing::Values(
        UntouchableFile{"folder_in_its_place", [](const fs::path& file) { fs::create_directories(file / "x"); },
                        "cannot be read (a folder stands in its place)"},
        UntouchableFile{"damaged_and_every_aside_name_taken",
                        [](const fs::path& file) {
                            std::ofstream(file) << "{\"coins\": ";
                            // Takes the names damaged-1 to damaged-9999, each as an empty file, so
                            // the search for a free name runs out.
                            for (int n = 1; n < 10000; ++n) std::ofstream(file.string() + ".damaged-" + std::to_string(n));
                        },
                        "cannot be kept aside"}),
    [](const auto& info) { return std::string(info.param.name); });

// A write killed between writing and renaming leaves its temporary file; the next start removes
// it, and only such files of processes that no longer run.
TEST_F(PreferencesTest, UnfinishedWritesOfEarlierRunsAreRemovedAtStart) {
    // The names end in ".tmp-", a process id and a second number. The ids are far above those
    // Linux hands out, so no running process can own these files. One lies in a subfolder, so the
    // clean-up has to go below the top level.
    const std::vector<std::string> leftovers{"preferences.json.tmp-999999999-0", "VaroSave/spell_data.json.tmp-999999998-12"};
    // Each name misses the pattern in one way: no second number, a letter for the id, an empty
    // second number, an empty id, a trailing letter, or nothing before ".tmp". The one with
    // getpid() fits the pattern but belongs to this running process.
    const std::vector<std::string> kept{"notes.tmp-999999999",   "a.tmp-x-1",          "b.tmp-1-",
                                        "c.tmp--1",              "d.tmp-999999999-1a", ".tmp-999999999-0",
                                        "e.tmp-" + std::to_string(::getpid()) + "-0", "preferences.json"};
    fs::create_directories(folder / "VaroSave");
    for (const auto& name : leftovers) std::ofstream(folder / name) << "half";
    // The list includes preferences.json, so the content must be a valid store; a damaged one
    // would be moved aside and the check for it would fail.
    for (const auto& name : kept) std::ofstream(folder / name) << "{}";
    e().setPersistentDataPath(folder);
    for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
}

TEST_F(PreferencesTest, ALeftoverTemporaryFileFromAKilledSaveIsNotRead) {
    prefs().setInt("coins", 1);
    step();
    const std::string whole = *onDisk();
    // A save killed half-way: its temporary file was written in part and never renamed.
    std::ofstream(folder / "preferences.json.tmp-99999-0", std::ios::binary) << whole.substr(0, whole.size() / 2);

    EXPECT_EQ(readBack().getInt("coins"), 1);
    e().setPersistentDataPath(folder);
    EXPECT_EQ(prefs().getInt("coins"), 1);
    EXPECT_EQ(Log::count(LogLevel::Error), 0u);
    prefs().setInt("coins", 2);
    step();
    EXPECT_EQ(readBack().getInt("coins"), 2);
}

TEST_F(PreferencesTest, ASaveThatFailsHalfWayKeepsTheOldFileWhole) {
    prefs().setInt("coins", 1);
    step();
    const std::string whole = *onDisk();
    {
        // The limit leaves room for the old file and 8 bytes more, while the new store needs over
        // 4000 bytes for its values alone (100 times 40). The write therefore starts and breaks
        // off part-way. The limit lasts until the end of this block.
        FileSizeLimit limit(whole.size() + 8);
        for (int i = 0; i < 100; ++i) prefs().setString("key" + std::to_string(i), std::string(40, 'v'));
        step(3);
        EXPECT_EQ(onDisk(), whole);
        EXPECT_EQ(Log::count(LogLevel::Error, "Cannot save the preferences"), 1u) << "logged once, not every frame";
        EXPECT_TRUE(prefs().dirty()) << "still to be saved";
        EXPECT_EQ(filesInFolder(), std::vector<std::string>{"preferences.json"}) << "the torn file is removed";
    }
    EXPECT_EQ(readBack().getInt("coins"), 1);
    // Nothing is changed before this step: the store is still dirty from the failed save, and that
    // alone brings the new attempt. It then holds coins and the 100 keys, 101 in all.
    step();
    EXPECT_EQ(readBack().count(), 101u) << "saved once the disk takes it";
}

TEST_F(PreferencesTest, ADataFolderWipedWhileRunningIsMadeAgain) {
    prefs().setInt("coins", 1);
    step();
    ASSERT_TRUE(FileSystem::removeRecursive(folder));
    prefs().setInt("coins", 2);
    step();
    EXPECT_EQ(readBack().getInt("coins"), 2);
}

TEST_F(PreferencesTest, ChangingTheDataFolderSavesTheOldOneFirst) {
    prefs().setInt("coins", 3);
    const fs::path other = folder / "other";
    e().setPersistentDataPath(other);
    // readBack() still looks in the old folder, because the fixture's folder member does not
    // follow the engine's path.
    EXPECT_EQ(readBack().getInt("coins"), 3);
    EXPECT_EQ(prefs().count(), 0u) << "the new folder has no preferences yet";
    EXPECT_EQ(prefs().file(), other / Preferences::fileName);
}

TEST_F(PreferencesTest, AFloatThatJsonCannotHoldIsRefused) {
    prefs().setFloat("volume", 0.5f);
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()}) {
        prefs().setFloat("volume", bad);
        prefs().setFloat("other", bad);
    }
    EXPECT_EQ(prefs().getFloat("volume"), 0.5f);
    EXPECT_FALSE(prefs().hasKey("other"));
    // Each of the three bad values is refused once for this key, with the key's name in the
    // message. The refused calls leave the earlier 0.5 in place and create no entry for "other".
    EXPECT_EQ(Log::count(LogLevel::Error, "volume"), 3u);
    step();
    e().setPersistentDataPath(folder);
    EXPECT_EQ(prefs().getFloat("volume"), 0.5f) << "the file still reads";
    EXPECT_EQ(Log::count(LogLevel::Error, "damaged"), 0u);
}

TEST_F(PreferencesTest, TextThatIsNotUtf8DoesNotStopTheSaving) {
    prefs().setInt("coins", 1);
    prefs().setString("name", "bad \xff byte");
    step();
    EXPECT_EQ(Log::count(LogLevel::Error, "UTF-8"), 1u);
    // The store must count as saved after the replacement; if it stayed dirty, each later frame
    // would try again.
    EXPECT_FALSE(prefs().dirty());
    const Preferences back = readBack();
    EXPECT_EQ(back.getInt("coins"), 1);
    // The three bytes are the UTF-8 form of U+FFFD, the replacement character.
    EXPECT_EQ(back.getString("name"), "bad \xef\xbf\xbd byte") << "the bad byte is replaced, the rest kept";
}

TEST_F(PreferencesTest, WithoutADataFolderNothingIsWritten) {
    // SetUp has already given the first engine a data folder, so a new engine is needed to have
    // none.
    engine.reset();
    engine.emplace();
    e().preferences().setInt("coins", 1);
    step();
    e().setApplicationPaused(true);
    e().quit();
    EXPECT_EQ(e().preferences().getInt("coins"), 1);
    // With no file to write to, a change does not stay pending, and neither the pause nor the quit
    // reports an error.
    EXPECT_FALSE(e().preferences().dirty());
    EXPECT_TRUE(e().preferences().file().empty());
    EXPECT_EQ(Log::count(LogLevel::Error), 0u);
}

}  // namespace
