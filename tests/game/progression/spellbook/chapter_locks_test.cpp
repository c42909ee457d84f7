/*
 * Pins down how the spell lock manager keeps its list in step with SpellFakeLocked.json. A test
 * puts a file in place or leaves it out, calls Init to load it, seeds or unlocks entries by name,
 * then compares the list in memory, the lock answers and the file on disk. The manager is reached
 * through static calls, so Init stands for a launch and a second Init for the next one. Changes
 * asked for before Init, or after a file that could not be read, are refused with a logged error,
 * whereas a damaged file counts as an empty list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/json_mapping.h"
#include "engine/log.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/progression/spellbook/spell_fake_locked_manager.h"
#include "support/content_folder.h"
#include "support/engine_fixture.h"
#include "support/remote_config_fixture.h"

namespace {

using engine::LogLevel;
using hexring::AffectorChapterMap;
using hexring::SpellFakeLockedData;
using Locks = hexring::SpellFakeLockedManager;
using testing_support::readFile;
using testing_support::writeFile;

class ChapterLocks : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        folder = useDataFolder();
    }
    std::filesystem::path file() const { return folder / "SpellFakeLocked.json"; }
    // Parses the file afresh instead of asking the manager, so a change that stayed in memory
    // shows up as a difference. A null list comes back as an empty vector, so this helper cannot
    // tell the two apart.
    std::vector<AffectorChapterMap> onDisk() const {
        return engine::JsonMapping::read<SpellFakeLockedData>(readFile(file())).lockedSpells.value_or(
            std::vector<AffectorChapterMap>{});
    }

    std::filesystem::path folder;
};

// The file before the launch, in a form the game never writes, so that a rewrite shows.
constexpr const char* lockedA = R"({"lockedSpells": [{"lockedAffectorName": "A", "unlockedChapter": 2, "isUnlocked": false}]})";
constexpr const char* unlockedA = R"({"lockedSpells": [{"lockedAffectorName": "A", "unlockedChapter": 2, "isUnlocked": true}]})";
// The two entries differ in both chapter and flag, so the result shows which of them was read and
// which was changed.
constexpr const char* twoOfA = R"({"lockedSpells": [{"lockedAffectorName": "A", "unlockedChapter": 1, "isUnlocked": false},
    {"lockedAffectorName": "A", "unlockedChapter": 2, "isUnlocked": true}]})";
constexpr const char* unnamed = R"({"lockedSpells": [{"lockedAffectorName": "", "unlockedChapter": 0, "isUnlocked": false}]})";
constexpr const char* noList = R"({"lockedSpells": null})";

// Absent means no file was created, AsBefore means the same bytes, and Rewritten means different
// bytes whose parsed content equals the expected list.
enum class Disk { Absent, AsBefore, Rewritten };

struct LockCase {
    const char* name;
    const char* fileBefore;  // none: a fresh install
    // False leaves Init out, so the calls in act meet a manager that has loaded nothing.
    bool initialised;
    std::function<void()> act;
    std::vector<AffectorChapterMap> list;
    std::vector<std::pair<std::string, bool>> locked;  // IsSpellLocked answers
    Disk disk;
    // Expected number of error lines containing "Handle me!", the mark of a change that was
    // refused because no list is loaded.
    std::size_t handleMe;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name on failure instead
// of the raw bytes of the struct.
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class ChapterLockCases : public ChapterLocks, public ::testing::WithParamInterface<LockCase> {};

TEST_P(ChapterLockCases, ListAnswersAndFile) {
    const LockCase& c = GetParam();
    if (c.fileBefore) writeFile(file(), c.fileBefore);
    if (c.initialised) Locks::Init();
    if (c.act) c.act();

    EXPECT_EQ(Locks::GetList(), c.list);
    for (const auto& [spell, locked] : c.locked) EXPECT_EQ(Locks::IsSpellLocked(spell), locked) << spell;
    // Counted after the reads above, so a line logged by GetList or IsSpellLocked would break the
    // count too.
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "Handle me!"), c.handleMe);
    switch (c.disk) {
        case Disk::Absent: EXPECT_FALSE(std::filesystem::exists(file())); break;
        // Needs a case with a file: fileBefore is compared as a C string here and must not be
        // null.
        case Disk::AsBefore: EXPECT_EQ(readFile(file()), c.fileBefore); break;
        case Disk::Rewritten:
            // For a fresh install the old content counts as "", so a file with any text in it
            // passes as rewritten and the next check judges what it says.
            EXPECT_NE(readFile(file()), c.fileBefore ? c.fileBefore : "");
            EXPECT_EQ(onDisk(), c.list);
            break;
    }
}

// Expected entries read name, chapter, isUnlocked. Seeding a listed name replaces its chapter and
// leaves its flag: A with 2 and true, seeded with 3, becomes A with 3 and true. A name that is not
// listed answers as not locked.
INSTANTIATE_TEST_SUITE_P(
    ChapterLocks, ChapterLockCases,
    ::testing::Values(
        LockCase{"fresh_install_before_any_remote_event", nullptr, true, nullptr, {},
                 {{"Ricochet", false}, {"Ice Shard", false}}, Disk::Absent, 0},
        LockCase{"seeding_appends_locked_entries", nullptr, true,
                 [] {
                     // New names are appended in call order with the flag false. C is never seeded
                     // and therefore stays unlocked.
                     Locks::SetSpellLockedByDefault("A", 3);
                     Locks::SetSpellLockedByDefault("B", 1);
                 },
                 {{"A", 3, false}, {"B", 1, false}}, {{"A", true}, {"B", true}, {"C", false}}, Disk::Rewritten, 0},
        LockCase{"seeding_over_an_unlocked_entry_keeps_it_unlocked", unlockedA, true,
                 [] { Locks::SetSpellLockedByDefault("A", 3); }, {{"A", 3, true}}, {{"A", false}}, Disk::Rewritten, 0},
        LockCase{"unlocking_a_listed_spell", lockedA, true, [] { Locks::UnlockSpell("A"); }, {{"A", 2, true}},
                 {{"A", false}}, Disk::Rewritten, 0},
        LockCase{"unlocking_an_unlisted_spell_writes_nothing", lockedA, true, [] { Locks::UnlockSpell("B"); },
                 {{"A", 2, false}}, {{"A", true}, {"B", false}}, Disk::AsBefore, 0},
        LockCase{"the_chapter_is_not_consulted", lockedA, true,
                 [] { engine::Engine::current().preferences().setInt(hexring::PlayerPrefsKeys::SuccessLevelCountInt, 40); },
                 {{"A", 2, false}}, {{"A", true}}, Disk::AsBefore, 0},
        LockCase{"of_two_entries_of_a_name_the_first_counts", twoOfA, true, [] { Locks::SetSpellLockedByDefault("A", 5); },
                 {{"A", 5, false}, {"A", 2, true}}, {{"A", true}}, Disk::Rewritten, 0},
        LockCase{"empty_names_are_ignored", unnamed, true,
                 [] {
                     // The file holds an entry whose name really is empty. It keeps chapter 0
                     // although 1 is seeded, and IsSpellLocked("") answers false although its flag
                     // is false, so an empty name does not reach the list even when it would
                     // match.
                     Locks::SetSpellLockedByDefault("", 1);
                     Locks::UnlockSpell("");
                 },
                 {{"", 0, false}}, {{"", false}}, Disk::AsBefore, 0},
        LockCase{"an_unlock_without_a_list_creates_it_and_writes_nothing", noList, true, [] { Locks::UnlockSpell("A"); },
                 {}, {{"A", false}}, Disk::AsBefore, 0},
        LockCase{"before_init_nothing_changes", lockedA, false,
                 [] {
                     // The file lists A as locked, yet the list stays empty and A answers
                     // unlocked, since nothing was loaded. The two changes account for the two
                     // expected errors; the reads add none.
                     Locks::SetSpellLockedByDefault("B", 1);
                     Locks::UnlockSpell("A");
                 },
                 {}, {{"A", false}, {"B", false}}, Disk::AsBefore, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChapterLocks, TheFileIsTheDataIndentedByTwoAndReadsBackNextLaunch) {
    Locks::Init();
    Locks::Save();
    // On a fresh install the list is null, not an empty array, and Save writes it that way.
    EXPECT_EQ(readFile(file()), "{\n  \"lockedSpells\": null\n}");
    Locks::SetSpellLockedByDefault("Ricochet", 1);
    Locks::SetSpellLockedByDefault("Ice Shard", 2);
    Locks::UnlockSpell("Ricochet");
    EXPECT_EQ(readFile(file()), R"({
  "lockedSpells": [
    {
      "lockedAffectorName": "Ricochet",
      "unlockedChapter": 1,
      "isUnlocked": true
    },
    {
      "lockedAffectorName": "Ice Shard",
      "unlockedChapter": 2,
      "isUnlocked": false
    }
  ]
})");
    // Loads the list again from the file just written, as the next launch would.
    Locks::Init();
    const std::vector<AffectorChapterMap> expected{{"Ricochet", 1, true}, {"Ice Shard", 2, false}};
    EXPECT_EQ(Locks::GetList(), expected);
    AffectorChapterMap entry;
    ASSERT_TRUE(Locks::TryGetFakeUnlocked("Ice Shard", entry));
    EXPECT_EQ(entry, expected[1]);
    // A failed lookup resets the output argument to a default entry. It still held Ice Shard from
    // the call before, so leaving it alone would fail the next check.
    EXPECT_FALSE(Locks::TryGetFakeUnlocked("Gust", entry));
    EXPECT_EQ(entry, AffectorChapterMap{});
}

// Each pair is on disk before the next one is seeded: four pairs, four writes.
TEST_F(ChapterLocks, EverySeedingIsWrittenAtOnce) {
    Locks::Init();
    const std::vector<AffectorChapterMap> pairs{{"A", 1, false}, {"B", 2, false}, {"C", 3, false}, {"D", 4, false}};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        Locks::SetSpellLockedByDefault(pairs[i].lockedAffectorName, pairs[i].unlockedChapter);
        // Compares with the first i + 1 pairs: after the second seeding, i = 1, the file must hold
        // exactly A and B.
        EXPECT_EQ(onDisk(), std::vector<AffectorChapterMap>(pairs.begin(), pairs.begin() + static_cast<long>(i) + 1));
    }
}

class DamagedChapterLocks : public ChapterLocks, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedChapterLocks, AreKeptAsideReadAsEmptyAndTheNextSeedingWritesThemAnew) {
    // Number 1 is already taken, so the damaged file has to move to number 2 and leave the earlier
    // copy as it was.
    writeFile(folder / "SpellFakeLocked.json.damaged-1", "an earlier one");
    writeFile(file(), GetParam());
    Locks::Init();

    EXPECT_EQ(readFile(folder / "SpellFakeLocked.json.damaged-2"), GetParam());
    EXPECT_EQ(readFile(folder / "SpellFakeLocked.json.damaged-1"), "an earlier one");
    // The damaged file is moved, not copied: its old place stays free until the next seeding
    // writes there.
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "damaged"), 1u);
    EXPECT_TRUE(Locks::GetList().empty());

    Locks::SetSpellLockedByDefault("Ricochet", 1);
    EXPECT_EQ(onDisk(), (std::vector<AffectorChapterMap>{{"Ricochet", 1, false}}));
    EXPECT_TRUE(Locks::IsSpellLocked("Ricochet"));
    // Damage leaves a loaded, empty list, so the seeding above is accepted. This differs from a
    // file that cannot be read, which makes the same call log an error.
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "Handle me!"), 0u);
}

// Broken syntax, a list of the wrong type, an array or null as the root, and a wrong type inside
// an entry. A bare null is damaged, while an object whose list is null loads normally in the table
// above.
INSTANTIATE_TEST_SUITE_P(ChapterLocks, DamagedChapterLocks,
                         ::testing::Values("{not json", R"({"lockedSpells": 5})", "[1, 2]", "null",
                                           R"({"lockedSpells": [{"lockedAffectorName": "A", "isUnlocked": "yes"}]})"));

// A file that cannot be read may still be good: the locks are off for the launch and it stays.
TEST_F(ChapterLocks, AFileThatCannotBeReadIsNeverWrittenOver) {
    // Makes a folder where the file belongs. The path exists but cannot be read as a file, and the
    // inner folder would be lost if something replaced it.
    std::filesystem::create_directories(file() / "inside");
    Locks::Init();
    Locks::SetSpellLockedByDefault("Ricochet", 1);
    EXPECT_TRUE(std::filesystem::is_directory(file() / "inside"));
    EXPECT_FALSE(Locks::IsSpellLocked("Ricochet"));
    // The seeding is refused just as it is before Init, so nothing tries to write.
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "Handle me!"), 1u);
}

class ChapterLockSeeding : public testing_support::RemoteConfigFixture {};

// The asset's own pairs seed the list at every remote event; a remote document naming others is
// only stored.
TEST_F(ChapterLockSeeding, TheShippedPairsAreLockedWhateverTheRemoteDocumentNames) {
    const auto folder = useDataFolder();
    // Gust is named here with a chapter of its own; the checks below show that it never enters the
    // list.
    startWith(R"({"fake_spell_unlock": {"affectorChapterUnlockPairs": [{"affectorName": "Gust", "unlockedChapter": 0}]}})");
    step();
    const std::vector<AffectorChapterMap> shipped{{"Ricochet", 1, false}, {"Ice Shard", 2, false}};
    EXPECT_EQ(Locks::GetList(), shipped);
    // Compares the optional itself, so a null list on disk fails here instead of passing for an
    // empty one.
    EXPECT_EQ(engine::JsonMapping::read<SpellFakeLockedData>(readFile(folder / "SpellFakeLocked.json")).lockedSpells, shipped);
    EXPECT_FALSE(Locks::IsSpellLocked("Gust"));

    Locks::UnlockSpell("Ricochet");
    // A second remote event seeds the same pairs again. Ricochet keeps the unlock made in between,
    // and no entry is added twice.
    e().remoteConfig().raiseLoaded();
    EXPECT_EQ(Locks::GetList(), (std::vector<AffectorChapterMap>{{"Ricochet", 1, true}, {"Ice Shard", 2, false}}));
}

}  // namespace
