#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "frontend/frontend.h"
#include "frontend/letterbox.h"
#include "game/foundation/config/assets/pet_remote_config.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/game_signals.h"
#include "game/game_scenes.h"
#include "game/menus/level_end/level_completed_ui.h"
#include "game/menus/navbar/bottom_nav_bar.h"
#include "game/menus/navbar/default_nav_bar_button.h"
#include "game/menus/popups/fixture_popup.h"
#include "game/menus/popups/popup_manager.h"
#include "game/menus/popups/popup_scale_in.h"
#include "game/menus/widgets/currency_group_toggler.h"
#include "game/monetisation/purchases/purchase_manager.h"
#include "game/progression/wallets/economy_manager.h"
#include "game/progression/wallets/skip_ads_manager.h"
#include "game/progression/wallets/tome_currency_manager.h"
#include "game/run/combat/item_factory.h"
#include "game/run/entry_scene.h"
#include "support/child_named.h"
#include "support/game_window.h"
#include "support/picture.h"
#include "support/virtual_display.h"

namespace {

using testing_support::near;
using testing_support::Picture;
using testing_support::Rgb;
using testing_support::scaled;

// Set for the copy of this program that runs on the virtual display.
constexpr const char* kInWindowFlag = "HEXRING_MENU_SCREENS_IN_WINDOW";

constexpr Rgb kSlate{0x2B, 0x2D, 0x42};
constexpr Rgb kGold{0xF2, 0xCC, 0x8F};
// What the popups' and the settings' black backdrop at 0.6 leaves of the world behind.
constexpr float kDimmed = 0.4f;
std::string describe(Rgb c) {
    std::ostringstream out;
    out << "(" << c[0] << ", " << c[1] << ", " << c[2] << ")";
    return out.str();
}

// A screen rectangle on the picture, in its pixels: rows down from the top, right and bottom outside.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// The slate bar across the whole top: probed just inside its upper and lower edges, clear of the
// counters and the settings button.
testing::AssertionResult showsTopBar(const Picture& pic, PixelRect bar, float light) {
    const Rgb want = scaled(kSlate, light);
    for (int y : {bar.top + 3, bar.bottom - 4}) {
        for (int x = 0; x < pic.width; x += 6) {
            if (!near(pic.at(x, y), want, 4.0f))
                return testing::AssertionFailure() << "top bar at " << x << ", " << y << " is " << describe(pic.at(x, y))
                                                   << ", not " << describe(want);
        }
    }
    return testing::AssertionSuccess();
}

// Most of the coin icon's box is its gold.
testing::AssertionResult showsGoldCoin(const Picture& pic, PixelRect icon, float light) {
    const Rgb want = scaled(kGold, light);
    int gold = 0;
    for (int y = icon.top; y < icon.bottom; ++y) {
        for (int x = icon.left; x < icon.right; ++x) gold += pic.contains(x, y) && near(pic.at(x, y), want, 40.0f * light) ? 1 : 0;
    }
    const int all = std::max(1, icon.width() * icon.height());
    if (gold * 5 >= all) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "only " << gold << " of the coin icon's " << all << " pixels are gold";
}

// The top row of a tab as drawn: up a column near its left edge (clear of its icon), from its body
// above the label, for as long as the body's colour goes on.
int drawnTopOf(const Picture& pic, PixelRect tab) {
    const int x = tab.left + tab.width() / 8;
    int y = tab.bottom - tab.height() * 45 / 100;
    if (!pic.contains(x, y)) return pic.height;
    const Rgb body = pic.at(x, y);
    while (y > 0 && near(pic.at(x, y - 1), body, 14.0f)) --y;
    return y;
}

// Each point shows what the reference shows there, darkened by the backdrop.
testing::AssertionResult dimmedOver(const Picture& pic, const Picture& reference, const std::vector<std::pair<int, int>>& points) {
    for (const auto& [x, y] : points) {
        if (!pic.contains(x, y) || !reference.contains(x, y)) return testing::AssertionFailure() << x << ", " << y << " is off the picture";
        const Rgb want = scaled(reference.at(x, y), kDimmed);
        if (!near(pic.at(x, y), want, 4.0f))
            return testing::AssertionFailure() << "at " << x << ", " << y << " " << describe(pic.at(x, y)) << " is not "
                                               << describe(reference.at(x, y)) << " dimmed to " << describe(want);
    }
    return testing::AssertionSuccess();
}

// The menu in a window; each screen is kept as a PNG in the build's screens folder.
class MenuInWindow : public testing_support::GameInWindow {
protected:
    MenuInWindow() : GameInWindow(kInWindowFlag, "MenuScreens") {}

    hexring::DefaultNavBarButton& tab(const std::string& category) {
        for (hexring::INavBarButton* button : hexring::BottomNavBar::Instance->navBarButtons()) {
            if (button->categoryName() == category) return *dynamic_cast<hexring::DefaultNavBarButton*>(button);
        }
        throw std::runtime_error("no tab " + category);
    }
    // The tab bar's buttons from left to right.
    std::vector<engine::GameObject*> tabsInOrder() {
        std::vector<engine::GameObject*> tabs;
        for (hexring::INavBarButton* button : hexring::BottomNavBar::Instance->navBarButtons())
            tabs.push_back(&dynamic_cast<engine::Component*>(button)->gameObject());
        std::sort(tabs.begin(), tabs.end(), [this](engine::GameObject* a, engine::GameObject* b) {
            return rectOf(*a).x < rectOf(*b).x;
        });
        return tabs;
    }
    void pressTab(const std::string& category) {
        ASSERT_NO_FATAL_FAILURE(clickOn(tab(category).gameObject()));
        // The tabs' resizing and the panels' swap are over well within a third of a second.
        frames(20);
    }

    static engine::Rect rectOf(engine::GameObject& object) { return object.getComponent<engine::RectTransform>()->screenRect(); }
    engine::GameObject& inMenu(const std::string& path) { return testing_support::descendant(*menu, path); }

    PixelRect onPicture(const engine::Rect& r) const {
        const engine::Vector2 topLeft = box.toWindow({r.x, r.y + r.height});
        const engine::Vector2 bottomRight = box.toWindow({r.x + r.width, r.y});
        return {static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                static_cast<int>(std::lround(bottomRight.x)), static_cast<int>(std::lround(bottomRight.y))};
    }
    PixelRect onPicture(const std::string& path) { return onPicture(rectOf(inMenu(path))); }

    // The menu's top bar with its gold coin, at full light or under a backdrop; the chapter map
    // hides the counters.
    void expectTopBar(const Picture& pic, float light, const std::string& category = "Home") {
        EXPECT_TRUE(showsTopBar(pic, onPicture("TopBar"), light));
        const bool coinShown = category != hexring::CurrencyGroupToggler::HiddenOnCategory;
        EXPECT_EQ(static_cast<bool>(showsGoldCoin(pic, onPicture("TopBar/Currencies/Coin/Icon"), light)), coinShown) << category;
    }
    // The selected tab stands taller than the tabs beside it: its top edge is drawn above theirs.
    void expectRaised(const Picture& pic, const std::string& category) {
        const auto tabs = tabsInOrder();
        const auto selected = static_cast<std::size_t>(std::find(tabs.begin(), tabs.end(), &tab(category).gameObject()) - tabs.begin());
        ASSERT_LT(selected, tabs.size());
        const int top = drawnTopOf(pic, onPicture(rectOf(*tabs[selected])));
        const float raise = hexring::DefaultNavBarButton::SelectedHeight - hexring::DefaultNavBarButton::UnselectedHeight;
        const int margin = static_cast<int>(raise * box.scale() / 2.0f);
        for (std::size_t beside = selected == 0 ? 1 : selected - 1; beside <= selected + 1 && beside < tabs.size(); beside += 2) {
            const int besideTop = drawnTopOf(pic, onPicture(rectOf(*tabs[beside])));
            EXPECT_LT(top, besideTop - margin) << category << "'s tab is not drawn above " << tabs[beside]->name() << "'s";
        }
    }
    // Where the sky shows just below the top bar, at both sides.
    std::vector<std::pair<int, int>> skyPoints(const Picture& pic) {
        const int below = onPicture("TopBar").bottom;
        return {{4, below + 8}, {pic.width - 5, below + 8}, {4, below + 24}, {pic.width - 5, below + 24}};
    }
};

std::string fileName(std::string category) {
    std::transform(category.begin(), category.end(), category.begin(), [](unsigned char c) { return std::tolower(c); });
    return category;
}

TEST_F(MenuInWindow, AtLevelOne) {
    ASSERT_NO_FATAL_FAILURE(openMenu());
    const std::optional<Picture> home = shoot("home");
    ASSERT_TRUE(home);
    expectTopBar(*home, 1.0f);
    expectRaised(*home, "Home");

    // Pets stays locked until a later level.
    for (const char* category : {"Store", "Spellbook", "Map"}) {
        SCOPED_TRACE(category);
        ASSERT_NO_FATAL_FAILURE(pressTab(category));
        const std::optional<Picture> pic = shoot(fileName(category));
        ASSERT_TRUE(pic);
        expectTopBar(*pic, 1.0f, category);
        expectRaised(*pic, category);
    }
    ASSERT_NO_FATAL_FAILURE(pressTab("Home"));

    {
        SCOPED_TRACE("settings");
        ASSERT_NO_FATAL_FAILURE(clickOn(inMenu("TopBar/SettingsButton")));
        frames(2);
        const std::optional<Picture> settings = shoot("settings");
        ASSERT_TRUE(settings);
        expectTopBar(*settings, kDimmed);
        EXPECT_TRUE(dimmedOver(*settings, *home, skyPoints(*home)));
        ASSERT_NO_FATAL_FAILURE(clickOn(inMenu("Settings/Panel/Card/Close")));
        frames(2);
    }

    SCOPED_TRACE("popup");
    const auto* popupFrame = engine->resources().load<engine::Template>("UI/PopupFrame");
    ASSERT_NE(popupFrame, nullptr);
    engine::GameObject& popup = engine::ObjectDocument::instantiate(popupFrame->document());
    testing_support::descendant(popup, "Panel/Title").getComponent<engine::Text>()->setText("FIXTURE");
    auto& entry = popup.addComponent<menus_testing::FixturePopup>();
    hexring::PopupManager* popups = hexring::PopupManager::Instance();
    ASSERT_NE(popups, nullptr);
    popups->RegisterPopup(entry);
    frames(framesFor(hexring::PopupScaleIn::Seconds) + 3);
    const std::optional<Picture> shot = shoot("popup");
    ASSERT_TRUE(shot);
    expectTopBar(*shot, kDimmed);
    EXPECT_TRUE(dimmedOver(*shot, *home, skyPoints(*home)));
    // Grown to its full size: its own slate just inside its edges, the backdrop just outside.
    const PixelRect panel = onPicture(rectOf(testing_support::child(popup, "Panel")));
    const int inset = static_cast<int>(30.0f * box.scale());
    const int middle = (panel.top + panel.bottom) / 2;
    for (int x : {panel.left + inset, panel.right - 1 - inset}) {
        EXPECT_TRUE(near(shot->at(x, middle), kSlate, 12.0f)) << "the panel at " << x << ", " << middle << " shows "
                                                              << describe(shot->at(x, middle));
    }
    EXPECT_TRUE(dimmedOver(*shot, *home, {{panel.left - inset, middle}, {panel.right - 1 + inset, middle}}));
}

TEST_F(MenuInWindow, WithThePetsUnlocked) {
    const auto* pets = engine->resources().load<hexring::PetRemoteConfig>("RemoteConfigs/PetRemoteConfig");
    ASSERT_NE(pets, nullptr);
    const auto offers = pets->RemoteProperties().pets;
    ASSERT_FALSE(offers.empty());
    engine->preferences().setInt(hexring::PlayerPrefsKeys::VirtualLevelInt, offers.front().offerLevel);
    ASSERT_NO_FATAL_FAILURE(openMenu());
    ASSERT_NO_FATAL_FAILURE(pressTab("Pets"));
    const std::optional<Picture> pic = shoot("pets");
    ASSERT_TRUE(pic);
    expectTopBar(*pic, 1.0f);
    expectRaised(*pic, "Pets");

    SCOPED_TRACE("loading");
    hexring::PurchaseManager::setPurchaseProgress(hexring::PurchaseProgress::Busy);
    frames(3);
    const std::optional<Picture> loading = shoot("loading");
    ASSERT_TRUE(loading);
    expectTopBar(*loading, kDimmed);
    const engine::Canvas* canvas = hexring::ItemFactory::LoadingCanvas();
    ASSERT_NE(canvas, nullptr);
    const PixelRect panel = onPicture(rectOf(testing_support::descendant(canvas->gameObject(), "Cover/Panel")));
    const int inset = static_cast<int>(30.0f * box.scale());
    const int middle = (panel.top + panel.bottom) / 2;
    EXPECT_TRUE(near(loading->at(panel.left + inset, middle), kSlate, 12.0f)) << describe(loading->at(panel.left + inset, middle));
}

// A run stopped in the field with coins and tomes earned: the level-end screen under the top bar,
// the needle held on the middle slot; then a ticket claim and its earned line.
TEST_F(MenuInWindow, AtTheLevelEnd) {
    ASSERT_NO_FATAL_FAILURE(openMenu());
    hexring::SkipAdsManager::AddSkipAds(3, "test");
    ASSERT_NO_FATAL_FAILURE(clickOn(inMenu("Panels/Home/TapToPlay")));
    frames(30);
    hexring::EconomyManager* economy = hexring::EconomyManager::Instance();
    ASSERT_NE(economy, nullptr);
    economy->incomeForLevel = 1240;
    hexring::TomeCurrencyManager::AddTomeSave("test", 2);
    hexring::TomeCurrencyManager::AddTome(2);
    hexring::GameSignals::EndGame(false, 2);
    frames(framesFor(1.0) + 2);
    hexring::LevelCompletedUI* screen = engine->findObjectOfType<hexring::LevelCompletedUI>();
    ASSERT_NE(screen, nullptr);
    hexring::TapTimingBase* needle = screen->multiplierTapTiming.get();
    ASSERT_NE(needle, nullptr);
    for (int i = 0; i < 200 && needle->value != 2; ++i) frame();
    needle->Stop();
    frames(12);
    const std::optional<Picture> open = shoot("levelend");
    ASSERT_TRUE(open);
    expectTopBar(*open, 1.0f);

    ASSERT_NO_FATAL_FAILURE(clickOn(screen->btnClaimSkipAds->gameObject()));
    frames(framesFor(0.5));
    const std::optional<Picture> claimed = shoot("levelend_claimed");
    ASSERT_TRUE(claimed);
    expectTopBar(*claimed, 1.0f);
}

// Every screen of the menu in a real window: home, each tab pressed on the tab bar, the settings
// and a popup over the home tab, each kept as a PNG in the build's screens folder. The window runs
// in a copy of this program on a virtual display of its own.
TEST(MenuScreens, ShowTheBarsTheCoinTheRaisedTabAndTheDimmedWorld) {
    if (!testing_support::virtualDisplayAvailable()) GTEST_SKIP() << "xvfb-run or Xvfb is not installed; the window is not tried";
    const std::vector<std::string> screens{"home",     "store",   "spellbook", "pets",           "map",
                                           "settings", "popup",   "loading",   "levelend", "levelend_claimed"};
    testing_support::runInWindow(kInWindowFlag, {"MenuInWindow.AtLevelOne", "MenuInWindow.WithThePetsUnlocked", "MenuInWindow.AtTheLevelEnd"},
                                 screens);
}

}  // namespace
