/*
 * Drives the tab bar of a menu built from a document and checks which tab, panel and popup end up
 * showing. Tests build the menu through the fixture, act by SetSelected, a signal or a tap, then
 * compare the signal journal, the marked tabs, the active panels and the bar's canvas group, some
 * at once and some after stepping frames. Signals, SDK flags, the level count and
 * BottomNavBar::Instance are static and outlive a menu, so looping tests destroy each menu before
 * building the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/osprel_ad_signals.h"
#include "game/run/level_manager.h"
#include "menu_fixture.h"

namespace {

using hexring::BottomNavBar;
using hexring::GameSignals;
using hexring::OsprelAdSignals;
using hexring::PlayerPrefsKeys;
using menus_testing::Journal;
using menus_testing::kTabs;

class BottomNavBarTest : public menus_testing::MenuTest {
protected:
    void TearDown() override {
        // Both flags are static, so they are put back by hand: left true, they would make the bar
        // of a later test hide the banner.
        OsprelAdSignals::IsSdkInitialized = false;
        OsprelAdSignals::BannerIsLoaded = false;
        MenuTest::TearDown();
    }

    // A later menu of the session: it opens on the secondary tab.
    void afterALevel() {
        // Both values are needed: the start tab table below shows that level 5 with nothing
        // passed, or level 1 with two passed, still opens on Home.
        e().preferences().setInt(PlayerPrefsKeys::VirtualLevelInt, 5);
        hexring::LevelManager::PassedLevelThisSession = 1;
    }

    // Collects every marked tab in bar order, so comparing with a one-element list also fails when
    // two tabs are marked at once, or none.
    std::vector<std::string> selectedTabs() {
        std::vector<std::string> selected;
        for (const auto& category : kTabs)
            if (tabButton(category).isSelected()) selected.push_back(category);
        return selected;
    }
};

TEST_F(BottomNavBarTest, TheFirstMenuOfALaunchAndTheFirstLevelOpenOnTheHomeTab) {
    struct Case {
        std::optional<int> virtualLevel;  // none: a fresh install
        int passedThisSession;
        std::string tab;
    };
    // Home wins if the level is absent or 1, or if nothing was passed this session. The row {2, 1}
    // is the lowest pair that opens the secondary tab.
    const Case cases[] = {
        {std::nullopt, 0, "Home"}, {std::nullopt, 3, "Home"}, {1, 2, "Home"},
        {5, 0, "Home"},            {2, 1, "Spellbook"},        {9, 4, "Spellbook"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.virtualLevel.value_or(-1) << " / " << c.passedThisSession);
        // The absent level is made by deleting the key, so a fresh install row does not depend on
        // what an earlier row or the setup wrote.
        if (c.virtualLevel) e().preferences().setInt(PlayerPrefsKeys::VirtualLevelInt, *c.virtualLevel);
        else e().preferences().deleteKey(PlayerPrefsKeys::VirtualLevelInt);
        hexring::LevelManager::PassedLevelThisSession = c.passedThisSession;
        // Cleared before the build, because buildMenu runs the first frame and the start tab's
        // signals are raised in it.
        journal.clear();
        buildMenu();
        EXPECT_EQ(selectedTabs(), std::vector<std::string>{c.tab});
        EXPECT_EQ(shownPanels(), std::vector<std::string>{c.tab});
        EXPECT_EQ(journal, (Journal{c.tab == "Home" ? "home:true" : "home:false", "selected:" + c.tab}));
        destroyMenu();
        // The static pointer must be empty again here, as a bar that finds another one recorded
        // logs an error and registers nothing.
        EXPECT_FALSE(BottomNavBar::Instance);
    }
}

TEST_F(BottomNavBarTest, SelectingACategoryMarksItsTabAndTellsThePanelsAndPopups) {
    struct Case {
        const char* name;
        std::vector<std::string> before;  // selected first, from the home tab
        bool popupOpen;
        std::string category;
        Journal signals;
        std::vector<std::string> selected;  // at once
        std::vector<std::string> panels;    // at once
        // State after the later frames. It differs from `selected` when the category has no panel:
        // Map is marked at once, then Home takes over. It must hold at least one tab, since the
        // look check reads its front.
        std::vector<std::string> selectedLater;
        bool barShownLater;
        bool popupShownLater;
    };
    const Case cases[] = {
        {"another tab", {}, false, "Store", {"home:false", "selected:Store"}, {"Store"}, {"Store"}, {"Store"}, true, false},
        {"the home tab", {"Store"}, false, "Home", {"home:true", "selected:Home"}, {"Home"}, {"Home"}, {"Home"}, true,
         false},
        {"the secondary tab", {}, false, "Spellbook", {"home:false", "selected:Spellbook"}, {"Spellbook"},
         {"Spellbook"}, {"Spellbook"}, true, false},
        // The current tab stays, every panel goes, and the armed watch brings the home tab back.
        {"an unknown category", {"Store"}, false, "Nowhere", {"home:false", "selected:Nowhere"}, {}, {}, {"Home"},
         true, false},
        {"a tab without a panel", {"Store"}, false, "Map", {"home:false", "selected:Map"}, {"Map"}, {}, {"Home"}, true,
         false},
        {"home with a popup open", {"Spellbook"}, true, "Home", {"home:true", "selected:Home"}, {"Home"}, {"Home"},
         {"Home"}, false, true},
        {"the secondary tab with a popup open", {"Spellbook"}, true, "Spellbook", {"home:false", "selected:Spellbook"},
         {"Spellbook"}, {"Spellbook"}, {"Spellbook"}, true, false},
        // Off the home tab every popup hides; the bar stays as the home tab left it.
        {"another tab with a popup open", {}, true, "Store", {"home:false", "selected:Store"}, {"Store"}, {"Store"},
         {"Store"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buildMenu();
        for (const auto& category : c.before) bar().SetSelected(category);
        std::optional<menus_testing::FixturePopup*> popup;
        if (c.popupOpen) popup = &openPopup();
        // A popup hides the bar only a frame after it opens, so the frames run before the call
        // under test. Clearing the journal afterwards drops the signals of the start tab and of
        // the `before` selections.
        step(2);
        journal.clear();

        bar().SetSelected(c.category);
        // No frame has run since SetSelected, so these three checks require the signals, the tab
        // marks and the panels to change inside the call itself.
        EXPECT_EQ(journal, c.signals);
        EXPECT_EQ(selectedTabs(), c.selected);
        EXPECT_EQ(shownPanels(), c.panels);

        step(15);  // past the tabs' resize
        EXPECT_EQ(selectedTabs(), c.selectedLater);
        EXPECT_EQ(barShown(), c.barShownLater);
        if (popup) {
            EXPECT_EQ((*popup)->CanvasGroup()->alpha() == 1.0f, c.popupShownLater);
        }
        for (const auto& category : kTabs) {
            SCOPED_TRACE(category);
            // The one raised tab must reach 250 x 280 with its label and icon at scale 1.2; the
            // other four must be back at 200 x 250 and scale 1, including a tab that was raised
            // before.
            const bool raised = category == c.selectedLater.front();
            const auto& tab = tabButton(category);
            auto* layout = tab.getComponent<engine::LayoutElement>();
            EXPECT_FLOAT_EQ(layout->preferredWidth(), raised ? 250.0f : 200.0f);
            EXPECT_FLOAT_EQ(layout->preferredHeight(), raised ? 280.0f : 250.0f);
            EXPECT_FLOAT_EQ(tab.navBarName->transform().localScale().x, raised ? 1.2f : 1.0f);
            EXPECT_FLOAT_EQ(tab.navBarImage->transform().localScale().y, raised ? 1.2f : 1.0f);
            EXPECT_EQ(tab.bg->sprite(), raised ? menus_testing::kSelectedSprite : menus_testing::kUnselectedSprite);
        }

        // destroyMenu removes only the menu and the popup manager's object, so the popup has to go
        // separately or it would stay into the next row.
        if (popup) e().destroy((*popup)->gameObject());
        destroyMenu();
    }
}

TEST_F(BottomNavBarTest, APopupOpenOnAnotherTabLetsThePanelTakeThePress) {
    afterALevel();
    buildMenu();
    // These references point into a std::map, whose nodes stay put, so adding the Store counter on
    // the next line leaves this one valid.
    const int& spellbookClicks = actionClicks("Spellbook");
    const int& storeClicks = actionClicks("Store");
    step(2);  // past the stack's answer to the start tab
    openPopup();
    step();
    // The popup covers the secondary tab's panel; the bar draws over it.
    pointer().tap(menus_testing::kMiddle);
    EXPECT_EQ(spellbookClicks, 0);
    // The next tap lands on a tab, which proves something only while the bar is up to receive it.
    ASSERT_TRUE(barShown());

    // Tab 0 is Store. Selecting it leaves the home tab group of rules that keep popups visible:
    // the popup hides, so the second tap in the middle reaches the Store panel's button.
    pointer().tap(menus_testing::tabPoint(0));
    ASSERT_EQ(shownPanels(), std::vector<std::string>{"Store"});
    pointer().wait();
    pointer().tap(menus_testing::kMiddle);
    EXPECT_EQ(storeClicks, 1);
}

TEST_F(BottomNavBarTest, TheBarHidesForPopupsStillOpenAFrameLater) {
    struct Case {
        const char* name;
        bool secondaryTab;
        bool closeInTheSameFrame;
        bool shown;
    };
    const Case cases[] = {
        {"open on the home tab", false, false, false},
        {"opened and closed in one frame", false, true, true},
        {"open on the secondary tab", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.secondaryTab) afterALevel();
        buildMenu();
        auto& popup = openPopup();
        EXPECT_TRUE(barShown());
        // The bar is still up here since hiding waits a frame. A popup that leaves within that
        // frame must cancel the hide, not cause a flicker.
        if (c.closeInTheSameFrame) popups->UnregisterPopup(popup);
        step();
        EXPECT_EQ(barShown(), c.shown);
        // Looks again ten frames on, so a bar that hides late or comes back by itself fails as
        // well.
        step(10);
        EXPECT_EQ(barShown(), c.shown);
        e().destroy(popup.gameObject());
        destroyMenu();
    }
}

TEST_F(BottomNavBarTest, TheLastPopupLeavingBringsTheBarBack) {
    buildMenu();
    auto& first = openPopup("First");
    auto& second = openPopup("Second");
    step();
    ASSERT_FALSE(barShown());
    popups->UnregisterPopup(second);
    step();
    EXPECT_FALSE(barShown());
    popups->UnregisterPopup(first);
    // No step comes before this check: the bar returns within the call that removes the last
    // popup, while hiding it takes a frame.
    EXPECT_TRUE(barShown());
}

TEST_F(BottomNavBarTest, TheRunStartSwitchesTheBarOffForGood) {
    buildMenu();
    // Set only once the menu has run its first frame, and without BannerIsLoaded; the journal must
    // still hold exactly one "show", from the run start.
    OsprelAdSignals::IsSdkInitialized = true;
    Journal banner;
    OsprelAdSignals::BannerSetActive.add(engine::Delegate<void(bool)>::callable(
        &banner, [&banner](bool active) { banner.push_back(active ? "show" : "hide"); }));

    GameSignals::StartGameAction.raise();
    EXPECT_FALSE(bar().gameObject().activeSelf());
    EXPECT_EQ(banner, Journal{"show"});  // the banner is back for the run

    // Once switched off, Hide must leave the canvas group alone. Alpha is then set to 0 by hand,
    // so that a Show that still had an effect would be seen too.
    bar().Hide();
    EXPECT_TRUE(barShown());
    barGroup().setAlpha(0.0f);
    bar().Show();
    EXPECT_EQ(barGroup().alpha(), 0.0f);
    openPopup();
    step(3);
    EXPECT_FALSE(bar().gameObject().activeSelf());
}

TEST_F(BottomNavBarTest, TheBannerHidesTwoFramesAfterTheSdkAndTheBannerAreReadyUnlessTheBarGoes) {
    struct Case {
        const char* name;
        bool readyAtOnce;
        std::optional<int> switchOffAfterFrames;
        Journal banner;
    };
    // Going away after the SDK is ready gives "show" and no "hide", whether 0 or 1 frames have
    // passed. Going away after 3 frames of waiting gives nothing, even though both flags turn true
    // later.
    const Case cases[] = {
        {"ready at once", true, std::nullopt, {"hide"}},
        {"switched off before the two frames", true, 0, {"show"}},
        {"switched off a frame on", true, 1, {"show"}},
        {"ready a while later", false, std::nullopt, {"hide"}},
        {"switched off while waiting for the sdk", false, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OsprelAdSignals::IsSdkInitialized = c.readyAtOnce;
        OsprelAdSignals::BannerIsLoaded = c.readyAtOnce;
        Journal banner;
        OsprelAdSignals::BannerSetActive.add(engine::Delegate<void(bool)>::callable(
            &banner, [&banner](bool active) { banner.push_back(active ? "show" : "hide"); }));
        // The first frame is held back so the frames can be counted from zero; with it, the row
        // that switches off after 0 frames would already be one frame in.
        buildMenu({}, false);
        if (c.switchOffAfterFrames) {
            step(*c.switchOffAfterFrames);
            bar().gameObject().setActive(false);
        }
        if (!c.readyAtOnce) {
            step(10);
            EXPECT_TRUE(banner.empty());
            OsprelAdSignals::IsSdkInitialized = true;
            OsprelAdSignals::BannerIsLoaded = true;
        }
        // Far more than the two frames needed, so a "hide" raised a second time would show up as
        // an extra entry.
        step(30);
        EXPECT_EQ(banner, c.banner);
        // The listener writes to this row's local `banner`, so it must be removed before that goes
        // out of scope and the next row raises the signal.
        OsprelAdSignals::BannerSetActive.clear();
        destroyMenu();
    }
}

TEST_F(BottomNavBarTest, ASecondBarLogsAndRegistersNothing) {
    buildMenu();
    BottomNavBar* first = BottomNavBar::Instance.get();
    // The lambda is called on the spot, so this holds the counts with one bar registered. The same
    // four counts are read again after the second bar appears.
    const auto listeners = [] {
        return std::vector<std::size_t>{hexring::NavBarSignals::OnNavBarPanelManuallyClosed.count(),
                                        GameSignals::StartGameAction.count(), GameSignals::OnPopupsVisible.count(),
                                        GameSignals::OnAllPopupsCleared.count()};
    }();
    engine::Log::clear();
    // Instantiated directly, as buildMenu would overwrite `menu` and `popups`, and the first menu
    // is still needed below.
    engine::GameObject& second = engine::ObjectDocument::instantiate(menus_testing::menuDocument());
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, BottomNavBar::HandleMeMessage), 1u);
    EXPECT_EQ(BottomNavBar::Instance.get(), first);
    EXPECT_EQ((std::vector<std::size_t>{hexring::NavBarSignals::OnNavBarPanelManuallyClosed.count(),
                                        GameSignals::StartGameAction.count(), GameSignals::OnPopupsVisible.count(),
                                        GameSignals::OnAllPopupsCleared.count()}),
              listeners);
    // Its document has five tabs, so an empty list shows that the second bar stopped before
    // collecting them.
    EXPECT_TRUE(second.getComponentInChildren<BottomNavBar>()->navBarButtons().empty());

    // The first one gone, a later scene's bar records itself.
    e().destroy(*menu);
    e().destroy(second);
    // With both bars gone the static pointer must be empty, which is what lets the bar built next
    // record itself without an error.
    step();
    EXPECT_FALSE(BottomNavBar::Instance);
    engine::Log::clear();
    buildMenu();
    EXPECT_TRUE(BottomNavBar::Instance);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 0u);
}

}  // namespace
