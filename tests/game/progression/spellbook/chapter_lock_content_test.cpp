/*
 * Breaks one entry at a time in a copy of the shipped spell configuration and checks that content
 * validation reports it. The unbroken content must first pass the same two checks, so a report in
 * a broken case comes from the edit. Each parameter names an asset, a change to its JSON and a
 * fragment of each expected problem, in order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/data/json_value.h"
#include "game/foundation/data/content_validator.h"
#include "support/shipped_content.h"

namespace {

using engine::Json;

// Keeps the problems whose text starts with one of the check names and a colon, in the order the
// validator gave them. Problems of other checks are left out and cannot fail these tests.
std::vector<std::string> problemsOf(const std::vector<std::string>& checks) {
    std::vector<std::string> found;
    for (const auto& problem : hexring::ContentValidator::Run()) {
        for (const auto& check : checks) {
            if (problem.rfind(check + ": ", 0) == 0) found.push_back(problem);
        }
    }
    return found;
}

struct Break {
    const char* name;
    const char* asset;
    std::function<void(Json&)> change;
    std::vector<std::string> reported;  // a part of each problem, in order
};
// GoogleTest finds this overload through the type's namespace and shows the case by name instead
// of dumping the bytes of the struct.
void PrintTo(const Break& b, std::ostream* os) { *os << b.name; }

// The fixture serves both plain and parameterised tests, and `GetParam` may be called only in the
// latter.
class SpellUnlockContent : public testing_support::ShippedContentCopy, public ::testing::WithParamInterface<Break> {};

TEST_F(SpellUnlockContent, TheShippedLocksAndUnlockOrderPass) {
    for (const auto& problem : problemsOf({"ChapterLocks", "RemoteConfigs"})) ADD_FAILURE() << problem;
}

TEST_P(SpellUnlockContent, ABrokenEntryIsReported) {
    content.edit(GetParam().asset, GetParam().change);
    const auto problems = problemsOf({"ChapterLocks", "RemoteConfigs"});
    // The sizes must match before the loop uses one index for both lists, so a mismatch ends the
    // test.
    ASSERT_EQ(problems.size(), GetParam().reported.size()) << ::testing::PrintToString(problems);
    for (std::size_t i = 0; i < problems.size(); ++i) {
        EXPECT_NE(problems[i].find(GetParam().reported[i]), std::string::npos) << problems[i];
    }
}

constexpr const char* locks = "RemoteConfigs/FakeSpellUnlockRemoteConfig";
constexpr const char* order = "RemoteConfigs/SpellUnlockOrderRemoteConfig";

// Returns a reference into the asset, so an assignment through it edits the JSON in place.
Json& pairs(Json& asset) { return asset["defaultProperties"]["affectorChapterUnlockPairs"]; }
Json& entries(Json& asset) { return asset["defaultProperties"]["spellUnlockOrders"]; }

// One edit can raise two problems: giving entry 6 the id 30 is reported in the order itself, and
// the lock on Ricochet then finds no such spell there. The names become parts of test names, so
// they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    SpellBook, SpellUnlockContent,
    ::testing::Values(
        Break{"a_lock_of_no_spell", locks, [](Json& a) { pairs(a)[0]["affectorName"] = "Ricochett"; },
              {"the lock \"Ricochett\" of chapter 1 names no spell of the unlock order"}},
        Break{"a_lock_of_a_card_outside_the_inventory", locks, [](Json& a) { pairs(a)[1]["affectorName"] = "Empty"; },
              {"the lock \"Empty\" of chapter 2 names no spell of the unlock order"}},
        Break{"a_lock_without_a_name", locks, [](Json& a) { pairs(a)[1]["affectorName"] = ""; },
              {"a lock of chapter 2 names no spell"}},
        Break{"a_spell_locked_twice", locks, [](Json& a) { pairs(a)[1]["affectorName"] = "Ricochet"; },
              {"the lock \"Ricochet\" of chapter 2 names a spell locked before"}},
        Break{"a_lock_before_the_first_chapter", locks, [](Json& a) { pairs(a)[0]["unlockedChapter"] = -1; },
              {"the lock \"Ricochet\" of chapter -1 comes before the first chapter"}},
        // The order's entries are base cards of the inventory, each once; a lock follows its spell.
        Break{"an_upper_level_card_in_the_order", order, [](Json& a) { entries(a)[6]["spellId"] = 30; },
              {"spellUnlockOrders[6].spellId is 30, which is no spell of the inventory",
               "the lock \"Ricochet\" of chapter 1 names no spell of the unlock order"}},
        Break{"a_spell_twice_in_the_order", order, [](Json& a) { entries(a)[3]["spellId"] = 1; },
              {"spellUnlockOrders[3].spellId is 1, listed before"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
