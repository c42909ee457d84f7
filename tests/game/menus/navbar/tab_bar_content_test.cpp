/*
 * Edits a copy of the shipped menu document and checks which tab bar problems the content
 * validator then reports. Each case changes the JSON of "UI/Menu" through the lookup helpers, the
 * validator runs, and its messages are filtered by prefix and compared in order. The unedited
 * content has to give no such message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/json_value.h"
#include "game/foundation/data/content_validator.h"
#include "support/shipped_content.h"

namespace {

using engine::Json;

std::vector<std::string> tabBarProblems() {
    std::vector<std::string> found;
    for (const auto& problem : hexring::ContentValidator::Run()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Problems with other prefixes are dropped and don't disturb the counts below.
        if (problem.rfind("TabBar: ", 0) == 0) found.push_back(problem);
    }
    return found;
}

// Returns a reference into the document, so a change made through it edits the menu itself. Only
// direct children are searched, and a missing name throws, so a renamed node fails the test
// instead of leaving the edit undone.
Json& child(Json& node, const std::string& name) {
    for (auto& c : node["children"]) {
        if (c["name"] == name) return c;
    }
    throw std::runtime_error("no child " + name);
}
Json& bar(Json& menu) { return child(menu, "TabBar"); }
Json& component(Json& node, const std::string& type) {
    for (auto& c : node["components"]) {
        if (c["type"] == type) return c;
    }
    throw std::runtime_error("no component " + type);
}
// Takes out the first entry of `list` whose `key` is `value`.
void dropNamed(Json& list, const char* key, const std::string& value) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)[key] == value) {
            // The erase invalidates the iterator, so the search ends here. With no match the list
            // stays as it was.
            list.erase(it);
            return;
        }
    }
}
void dropTab(Json& menu, const std::string& category) { dropNamed(child(bar(menu), "Tabs")["children"], "name", category); }

struct Break {
    const char* name;
    std::function<void(Json& menu)> change;
    // A part of each problem expected, in order.
    std::vector<std::string> reported;
};
// The test library finds this overload by itself and prints the case's name instead of the
// struct's bytes.
void PrintTo(const Break& b, std::ostream* os) { *os << b.name; }

class TabBarContent : public testing_support::ShippedContentCopy, public ::testing::WithParamInterface<Break> {};

TEST_F(TabBarContent, TheShippedBarHasAButtonForEveryTabItSelects) {
    for (const auto& problem : tabBarProblems()) ADD_FAILURE() << problem;
}

TEST_P(TabBarContent, ATabWithoutAButtonIsReported) {
    content.edit("UI/Menu", GetParam().change);
    const auto problems = tabBarProblems();
    // A wrong count ends the test here, since the loop below uses one index for both lists.
    ASSERT_EQ(problems.size(), GetParam().reported.size()) << ::testing::PrintToString(problems);
    for (std::size_t i = 0; i < problems.size(); ++i) {
        EXPECT_NE(problems[i].find(GetParam().reported[i]), std::string::npos) << problems[i];
    }
}

// The last argument turns each case's name into the test's suffix, so the names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Content, TabBarContent,
    ::testing::Values(
        Break{"default_unknown",
              [](Json& m) { component(bar(m), "BottomNavBar")["fields"]["defaultCategory"] = "Hub"; },
              {"default tab \"Hub\""}},
        // The secondary tab is also a panel's: both miss it.
        Break{"secondary_button_gone", [](Json& m) { dropTab(m, "Spellbook"); },
              {"secondary tab \"Spellbook\"", "panel of \"Spellbook\""}},
        Break{"map_button_gone", [](Json& m) { dropTab(m, "Map"); }, {"panel of \"Map\""}},
        Break{"no_listener",
              [](Json& m) { dropNamed(bar(m)["components"], "type", "NavBarListenerManager"); },
              {"no NavBarListenerManager"}},
        Break{"no_bar",
              [](Json& m) { dropNamed(bar(m)["components"], "type", "BottomNavBar"); },
              {"no tab bar"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
