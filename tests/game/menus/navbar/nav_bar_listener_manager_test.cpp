/*
 * Raises the signal for a panel opened from outside and switches panels off directly, then checks
 * through the journal what the bar announces and which panel is left showing. An opening is
 * answered inside the raise, while a closing is noticed only on a later step. That is why the
 * tests clear the journal, act, and step before they check a closing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/signals/nav_bar_signals.h"
#include "menu_fixture.h"

namespace {

using hexring::NavBarSignals;
using menus_testing::Journal;

class NavBarListenerManagerTest : public menus_testing::MenuTest {};

TEST_F(NavBarListenerManagerTest, APanelOpenedFromOutsideSelectsItsTabAndClosingItGoesHome) {
    struct Case {
        std::string panel;
        std::vector<std::string> selected;
    };
    for (const Case& c : {Case{"Spellbook", {"Spellbook"}}, Case{"Store", {"Store"}}}) {
        SCOPED_TRACE(c.panel);
        buildMenu();
        engine::GameObject& opened = panel(c.panel);
        opened.setActive(true);
        journal.clear();
        NavBarSignals::OnNavBarPanelManuallyOpened.raise(&opened);
        EXPECT_EQ(journal, (Journal{"home:false", "selected:" + c.panel}));
        EXPECT_EQ(shownPanels(), c.selected);
        EXPECT_TRUE(tabButton(c.panel).isSelected());

        // Three frames pass with the panel open, and the clear below drops whatever they wrote, so
        // the next entries belong to the closing alone.
        step(3);
        journal.clear();
        opened.setActive(false);  // its own close button
        EXPECT_TRUE(journal.empty());
        step();
        EXPECT_EQ(journal, (Journal{"closed:" + c.panel, "home:true", "selected:Home"}));
        EXPECT_EQ(shownPanels(), std::vector<std::string>{"Home"});
        EXPECT_TRUE(tabButton("Home").isSelected());
        // The panel stays inactive, yet its closing must not be reported again in the frames that
        // follow.
        journal.clear();
        step(3);
        EXPECT_TRUE(journal.empty());
        // Each case builds its own menu, so this one has to go before the next buildMenu.
        destroyMenu();
    }
}

TEST_F(NavBarListenerManagerTest, APanelNoTabMapsChangesNothing) {
    buildMenu();
    engine::GameObject& stray = engine::GameObject::create("Stray");
    journal.clear();
    NavBarSignals::OnNavBarPanelManuallyOpened.raise(&stray);
    // A null panel must be taken as quietly as one that no tab maps.
    NavBarSignals::OnNavBarPanelManuallyOpened.raise(nullptr);
    step(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(shownPanels(), std::vector<std::string>{"Home"});
}

TEST_F(NavBarListenerManagerTest, AClosedPanelIsReportedOnceAndTheHomePanelIsNotWatchedAfter) {
    buildMenu();
    journal.clear();
    panel("Home").setActive(false);
    step();
    // The home tab is selected again and its panel shown, but no longer watched.
    EXPECT_EQ(journal, (Journal{"closed:Home", "home:true", "selected:Home"}));
    EXPECT_EQ(shownPanels(), std::vector<std::string>{"Home"});
    journal.clear();
    panel("Home").setActive(false);
    step(3);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
