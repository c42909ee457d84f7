/*
 * Builds a small menu out of JSON and gives tests the means to drive it and read it back.
 * menuDocument joins the tabs, the panels and the bar's settings, buildMenu instantiates it next
 * to a popup manager, and the helpers find objects by their path in that document. The signal
 * listeners are added in SetUp, before a menu exists, so the journal also catches the start tab.
 * Names and paths in the document and in the helpers must therefore change together.
 */
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/json_value.h"
#include "engine/data/object_document.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/pointer_driver.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/nav_bar_signals.h"
#include "game/menus/navbar/bottom_nav_bar.h"
#include "game/menus/navbar/default_nav_bar_button.h"
#include "game/menus/popups/popup_manager.h"
#include "../popups/fixture_popup.h"
#include "support/child_named.h"
#include "support/run_fixture.h"

namespace menus_testing {

// The order is the order on screen: an index here is the one tabPoint takes, and tests tap by
// number, with 0 for Store and 3 for Pets. Map must stay without a panel, as several helpers and
// tests count on it.
inline const std::array<std::string, 5> kTabs{"Store", "Spellbook", "Home", "Pets", "Map"};
inline constexpr const char* kHome = "Home";
inline constexpr const char* kSecondary = "Spellbook";
inline constexpr const char* kSelectedSprite = "tab_on";
inline constexpr const char* kUnselectedSprite = "tab_off";

// Where tab `i` sits on the 1080 x 1920 screen: side by side along the bottom edge.
inline engine::Vector2 tabPoint(std::size_t i) { return {108.0f + 216.0f * static_cast<float>(i), 110.0f}; }
// The middle of the screen, where each panel has its action button and a popup its backdrop.
inline constexpr engine::Vector2 kMiddle{540.0f, 960.0f};

// Both anchors sit in the parent's lower left corner, so `center` is measured from there. An icon
// at x = 100 is therefore in the middle of a tab 200 wide.
inline engine::Json rect(engine::Vector2 center, engine::Vector2 size) {
    return {{"type", "RectTransform"},
            {"fields",
             {{"anchorMin", {{"x", 0}, {"y", 0}}},
              {"anchorMax", {{"x", 0}, {"y", 0}}},
              {"anchoredPosition", {{"x", center.x}, {"y", center.y}}},
              {"sizeDelta", {{"x", size.x}, {"y", size.y}}}}}};
}
// Anchors on opposite corners with a zero sizeDelta make the rectangle take its parent's size.
inline engine::Json fullScreen() {
    return {{"type", "RectTransform"},
            {"fields", {{"anchorMin", {{"x", 0}, {"y", 0}}}, {"anchorMax", {{"x", 1}, {"y", 1}}}, {"sizeDelta", {{"x", 0}, {"y", 0}}}}}};
}

// Field values such as "TabBar/Store#Image" are paths below the menu's root, with the component
// after the '#'. Tabs are 200 wide at a spacing of 216, and the starting size of 200 x 250 is the
// unselected size that the tests expect.
inline engine::Json tab(const std::string& category, std::size_t i, bool lockedBelowLevel3) {
    const std::string path = "TabBar/" + category;
    engine::Json components = engine::Json::array(
        {rect(tabPoint(i), {200, 250}),
         {{"type", "Image"}, {"fields", {{"sprite", kUnselectedSprite}}}},
         {{"type", "Button"}},
         {{"type", "LayoutElement"}, {"fields", {{"preferredWidth", 200}, {"preferredHeight", 250}}}},
         {{"type", "DefaultNavBarButton"},
          {"fields",
           {{"bg", path + "#Image"},
            {"navBarImage", path + "/Icon#Image"},
            {"interactableRoot", path + "/Enabled"},
            {"disabledRoot", path + "/Disabled"},
            {"navBarName", path + "/Label#Text"},
            {"selectedSprite", kSelectedSprite},
            {"unselectedSprite", kUnselectedSprite},
            {"category", category}}}}});
    // Pets opens at level 3: below it the tab stays in its disabled look.
    if (lockedBelowLevel3)
        components.push_back({{"type", "LevelOrientedObject"},
                              {"fields", {{"levelType", 0}, {"minMaxLevel", {{"x", 3}, {"y", 0}}}}}});
    // Enabled starts active and Disabled inactive, so a test that finds them swapped knows the
    // lock did it.
    return {{"name", category},
            {"components", components},
            {"children",
             {{{"name", "Icon"}, {"components", {rect({100, 150}, {96, 96}), {{"type", "Image"}}}}},
              {{"name", "Label"}, {"components", {rect({100, 50}, {200, 60}), {{"type", "Text"}}}}},
              {{"name", "Enabled"}, {"components", {rect({100, 125}, {10, 10})}}},
              {{"name", "Disabled"}, {"active", false}, {"components", {rect({100, 125}, {10, 10})}}}}}};
}

struct MenuOptions {
    bool lockPets = false;
};

// The menu: a panel canvas (one panel per tab but Map, each with an action button in the middle)
// and the tab bar over the popups.
inline engine::Json menuDocument(const MenuOptions& options = {}) {
    engine::Json panels = engine::Json::array();
    engine::Json panelMap = engine::Json::array();
    engine::Json tabs = engine::Json::array();
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        const std::string& category = kTabs[i];
        tabs.push_back(tab(category, i, options.lockPets && category == "Pets"));
        // The skip comes after the tab is added, so Map still appears on the bar but gets neither
        // a panel nor an entry in the panel list.
        if (category == "Map") continue;  // a tab without a panel
        // Panels start inactive, so one found active was switched on by the menu itself.
        panels.push_back({{"name", category},
                          {"active", false},
                          {"components", {fullScreen()}},
                          {"children", {{{"name", "Action"}, {"components", {rect(kMiddle, {400, 200}), {{"type", "Image"}}, {{"type", "Button"}}}}}}}});
        // `panelRoot` must match the name and parent the panel is given in this document, or the
        // category would have no panel to show.
        panelMap.push_back({{"category", category}, {"panelRoot", "Panels/" + category}});
    }
    // The sorting orders stack the layers: panels at 20, popups opened by openPopup above them,
    // and the bar on top with its own constant. A popup can thus cover a panel's button while the
    // tabs stay open to taps.
    return {{"name", "Menu"},
            {"children",
             {{{"name", "Panels"},
               {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}, {"fields", {{"sortingOrder", 20}}}}}},
               {"children", panels}},
              {{"name", "TabBar"},
               {"components",
                {{{"type", "RectTransform"}},
                 {{"type", "Canvas"}, {"fields", {{"sortingOrder", hexring::BottomNavBar::SortingOrder}}}},
                 {{"type", "CanvasGroup"}},
                 {{"type", "BottomNavBar"},
                  {"fields", {{"contentRoot", "TabBar"}, {"defaultCategory", kHome}, {"secondaryCategory", kSecondary}}}},
                 {{"type", "NavBarListenerManager"}, {"fields", {{"panels", panelMap}}}}}},
               {"children", tabs}}}}};
}

// The game scene's menu with its popup stack; signals written to `journal` as "home:<bool>",
// "selected:<category>" and "closed:<category>".
class MenuTest : public run_testing::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        using Category = engine::Delegate<void(const std::string&)>;
        hexring::NavBarSignals::OnNavBarHomePanelActivated.add(engine::Delegate<void(bool)>::callable(
            this, [this](bool home) { journal.push_back(home ? "home:true" : "home:false"); }));
        hexring::NavBarSignals::OnNavBarCategorySelected.add(
            Category::callable(this, [this](const std::string& c) { journal.push_back("selected:" + c); }));
        hexring::NavBarSignals::OnNavBarPanelManuallyClosed.add(
            Category::callable(&journal, [this](const std::string& c) { journal.push_back("closed:" + c); }));
    }

    // Builds the menu and runs its first frame, which picks the start tab.
    engine::GameObject& buildMenu(const MenuOptions& options = {}, bool runFirstFrame = true) {
        // Made before the menu, so the manager is already there when the bar's first frame selects
        // a tab.
        popups = &engine::GameObject::create("Popups").addComponent<hexring::PopupManager>();
        menu = &engine::ObjectDocument::instantiate(menuDocument(options));
        if (runFirstFrame) step();
        return *menu;
    }
    // Journal, click counters and pointer driver live on after this. A test that rebuilds the menu
    // clears the journal itself.
    void destroyMenu() {
        e().destroy(*menu);
        e().destroy(popups->gameObject());
        step();
    }

    hexring::BottomNavBar& bar() { return *object("TabBar").getComponent<hexring::BottomNavBar>(); }
    engine::CanvasGroup& barGroup() { return *bar().getComponent<engine::CanvasGroup>(); }
    // All three must hold, so a bar that is invisible but still takes taps does not count as
    // shown. Only the canvas group is read: a bar whose object is inactive can still read as
    // shown.
    bool barShown() { return barGroup().alpha() == 1.0f && barGroup().blocksRaycasts() && barGroup().interactable(); }
    engine::GameObject& tabObject(const std::string& category) { return object("TabBar/" + category); }
    hexring::DefaultNavBarButton& tabButton(const std::string& category) {
        return *tabObject(category).getComponent<hexring::DefaultNavBarButton>();
    }
    engine::GameObject& panel(const std::string& category) { return object("Panels/" + category); }
    // The panels shown now.
    std::vector<std::string> shownPanels() {
        std::vector<std::string> shown;
        // Map is left out before the lookup, as the document has no panel object for it.
        for (const auto& category : kTabs)
            if (category != "Map" && panel(category).activeSelf()) shown.push_back(category);
        return shown;
    }
    // Counts the clicks on a panel's action button.
    int& actionClicks(const std::string& category) {
        // try_emplace reports a new entry only on the first call for a category, so asking again
        // returns the same counter without a second listener that would count clicks twice. After
        // a rebuild the entry is no longer new, so the new button gets no listener.
        auto [it, fresh] = clicks.try_emplace(category, 0);
        if (fresh) {
            // The listener keeps this pointer, which stays valid because std::map does not move
            // its entries when others are added.
            int* count = &it->second;
            object("Panels/" + category + "/Action").getComponent<engine::Button>()->onClick().addListener(
                engine::Delegate<void()>::callable(count, [count] { ++*count; }));
        }
        return it->second;
    }
    engine::PointerDriver& pointer() {
        // Created on first use, then shared by all taps of the test.
        if (!driver) driver.emplace(e());
        return *driver;
    }

    FixturePopup& openPopup(const std::string& name = "Offer") {
        // The order places the popup over the panels and under the bar. Registering it is what
        // tells the bar about it, and the hide follows a frame later.
        FixturePopup& p = makePopup(name, hexring::PopupManager::FirstSortingOrder + 5);
        popups->RegisterPopup(p);
        return p;
    }

    // By its path below the menu's root ("TabBar/Store/Label").
    engine::GameObject& object(const std::string& path) {
        engine::GameObject* at = menu;
        // For "TabBar/Store/Label" the pieces are [0, 6), [7, 12) and [13, 18). The last search
        // finds no slash and is cut to the length, 18, then `from` becomes 19 and the loop ends.
        // An empty path still looks up one child, with an empty name.
        std::size_t from = 0;
        while (from <= path.size()) {
            const std::size_t to = std::min(path.find('/', from), path.size());
            at = &testing_support::child(*at, path.substr(from, to - from));
            from = to + 1;
        }
        return *at;
    }

    engine::GameObject* menu = nullptr;
    hexring::PopupManager* popups = nullptr;
    Journal journal;
    std::map<std::string, int> clicks;
    std::optional<engine::PointerDriver> driver;
};

}  // namespace menus_testing
