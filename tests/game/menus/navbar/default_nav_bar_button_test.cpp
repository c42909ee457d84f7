/*
 * Checks a single tab of the bar: its label, its press, its click listeners, its change of look
 * and its locked state. Presses go through the pointer at the tab's place on screen or straight to
 * its Button, and the results are read from the signal journal, the tab's selected flag and its
 * layout size. Size changes run over several frames, so tests step 15 frames before reading a
 * final size.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "menu_fixture.h"

namespace {

using hexring::DefaultNavBarButton;
using hexring::PlayerPrefsKeys;
using menus_testing::Journal;

class DefaultNavBarButtonTest : public menus_testing::MenuTest {};

TEST_F(DefaultNavBarButtonTest, ATabIsLabelledWithItsCategoryAndAPressSelectsIt) {
    struct Case {
        std::string tab;
        Journal signals;
        std::string selected;
    };
    // The rows run in order on one menu, each press starting from the tab the last one left. Map
    // comes last and ends on Home: its missing panel adds the close and the return to the same
    // journal.
    const Case cases[] = {
        {"Store", {"home:false", "selected:Store"}, "Store"},
        {"Spellbook", {"home:false", "selected:Spellbook"}, "Spellbook"},
        {"Home", {"home:true", "selected:Home"}, "Home"},
        {"Pets", {"home:false", "selected:Pets"}, "Pets"},
        // No panel of its own: the one left behind reads as closed, in its name, and the bar goes home.
        {"Map", {"home:false", "selected:Map", "closed:Map", "home:true", "selected:Home"}, "Home"},
    };
    buildMenu();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.tab);
        // The tap uses the index and the checks use the name, so the rows must keep the order of
        // kTabs.
        ASSERT_EQ(menus_testing::kTabs[i], c.tab);
        EXPECT_EQ(tabButton(c.tab).navBarName->text(), c.tab);
        journal.clear();
        pointer().tap(menus_testing::tabPoint(i));
        EXPECT_EQ(journal, c.signals);
        EXPECT_TRUE(tabButton(c.selected).isSelected());
    }
}

TEST_F(DefaultNavBarButtonTest, ClickListenersGetTheCategoryUntilTheyAreRemoved) {
    buildMenu();
    DefaultNavBarButton& store = tabButton("Store");
    std::vector<std::string> heard;
    const auto listener = hexring::INavBarButton::ClickHandler::callable(
        &heard, [&heard](const std::string& category) { heard.push_back(category); });
    store.AddOnClickListener(listener);
    store.getComponent<engine::Button>()->onClick().invoke();
    store.RemoveOnClickListener(listener);
    // The button is invoked once with the listener and once without, so a single "Store" in
    // `heard` proves both the call and the removal.
    store.getComponent<engine::Button>()->onClick().invoke();
    EXPECT_EQ(heard, std::vector<std::string>{"Store"});
}

TEST_F(DefaultNavBarButtonTest, AHiddenTabKeepsItsLastLook) {
    buildMenu();
    bar().SetSelected("Pets");
    step(15);
    // Pets is inactive while Store is selected, so it misses the change: shown again, it still
    // reads as selected at width 250, next to a selected Store.
    tabObject("Pets").setActive(false);
    bar().SetSelected("Store");
    step(15);
    tabObject("Pets").setActive(true);
    EXPECT_TRUE(tabButton("Pets").isSelected());
    EXPECT_EQ(tabButton("Pets").bg->sprite(), menus_testing::kSelectedSprite);
    EXPECT_FLOAT_EQ(tabButton("Pets").getComponent<engine::LayoutElement>()->preferredWidth(), 250.0f);
    EXPECT_TRUE(tabButton("Store").isSelected());
}

TEST_F(DefaultNavBarButtonTest, ALookChangeStartsFromWhereTheLastOneStopped) {
    buildMenu();
    bar().SetSelected("Store");
    // Four frames must leave the width strictly between 200 and 250, otherwise the turn back below
    // would start from an end size and prove nothing.
    step(4);  // part way to the selected size
    auto* layout = tabButton("Store").getComponent<engine::LayoutElement>();
    const float partWidth = layout->preferredWidth();
    ASSERT_GT(partWidth, 200.0f);
    ASSERT_LT(partWidth, 250.0f);
    bar().SetSelected("Home");
    step();
    // One frame into the way back the width may not exceed where it stopped; a change that first
    // jumped to the full 250 would fail here.
    EXPECT_LE(layout->preferredWidth(), partWidth);
    step(15);
    EXPECT_FLOAT_EQ(layout->preferredWidth(), 200.0f);
    EXPECT_FLOAT_EQ(layout->preferredHeight(), 250.0f);
}

TEST_F(DefaultNavBarButtonTest, ALockedTabTakesItsDisabledLookAFrameOn) {
    struct Case {
        int virtualLevel;
        bool locked;
    };
    // The tab's lower limit is 3, so levels 1 and 2 lock it and 3 is the first that opens it.
    for (const Case c : {Case{1, true}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.virtualLevel);
        e().preferences().setInt(PlayerPrefsKeys::VirtualLevelInt, c.virtualLevel);
        // Built without its first frame, because the lock shows only after a frame and the state
        // before it is checked as well.
        buildMenu({.lockPets = true}, false);
        auto* button = tabObject("Pets").getComponent<engine::Button>();
        EXPECT_TRUE(button->interactable());  // the tab sets itself up first
        step();
        EXPECT_EQ(button->interactable(), !c.locked);
        EXPECT_EQ(object("TabBar/Pets/Enabled").activeSelf(), !c.locked);
        EXPECT_EQ(object("TabBar/Pets/Disabled").activeSelf(), c.locked);
        EXPECT_TRUE(tabObject("Pets").activeSelf());  // still on the bar

        // Index 3 is Pets. A locked tab must ignore the press, while an open one becomes selected.
        pointer().tap(menus_testing::tabPoint(3));
        EXPECT_EQ(tabButton("Pets").isSelected(), !c.locked);
        destroyMenu();
    }
}

}  // namespace
