/*
 * Checks in a real window that a purchased chest's screen drops in, opens with three prize cards
 * and is gone once claimed. The plain test at the end passes a flag, the windowed test's name and
 * two picture names to runInWindow, and the windowed fixture is built with the same flag. The
 * windowed test is one continuous run: each picture and click relies on the state reached in the
 * frames let pass before it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "frontend/letterbox.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/iap_signals.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/chests/chest_ui.h"
#include "support/game_window.h"
#include "support/picture.h"
#include "support/virtual_display.h"

namespace {

using testing_support::near;
using testing_support::Picture;
using testing_support::Rgb;

constexpr const char* kInWindowFlag = "HEXRING_CHEST_SCREEN_IN_WINDOW";
constexpr Rgb kSlate{0x2B, 0x2D, 0x42};
constexpr Rgb kCard{0x3D, 0x40, 0x5B};

// A bought chest of coins, tomes and fire cards opens over the menu: shot once it has dropped in,
// and again once it is open with its three prize cards out.
class ChestScreenInWindow : public testing_support::GameInWindow {
protected:
    ChestScreenInWindow() : GameInWindow(kInWindowFlag, "ChestScreen") {}

    // Turns a point in screen units, with y counted up from the bottom, into a window pixel and
    // compares colours with a tolerance of 14. The two colours lie 18, 19 and 25 apart in red,
    // green and blue, so neither passes for the other.
    bool slateAt(const Picture& pic, engine::Vector2 screenPoint, Rgb want) const {
        const engine::Vector2 at = box.toWindow(screenPoint);
        return near(pic.at(static_cast<int>(at.x), static_cast<int>(at.y)), want, 14.0f);
    }
};

TEST_F(ChestScreenInWindow, DropsInAndOpens) {
    ASSERT_NO_FATAL_FAILURE(openMenu());
    // Fire cards are paid only while the spell book holds Fire Bolt unlocked.
    engine::Engine::current().preferences().setInt(hexring::PlayerPrefsKeys::IsUnlockedSpell(1), 1);
    auto chest = std::make_shared<hexring::ChestSo>();
    chest->chestId = "screen_chest";
    chest->chestType = hexring::ChestType::GOLD;
    for (const auto& [prize, amount] : std::vector<std::pair<const char*, int>>{{"Coin", 1500}, {"Tome", 3}, {"CardFire", 6}}) {
        chest->rewards.push_back({1.0f, engine::AssetRef<hexring::ChestRewardBaseSo>(std::string("Data/ChestRewards/") + prize),
                                  {amount, amount}});
    }
    hexring::ChestManager::RemoteChests().push_back(chest);
    // The chest is named here only by its id, so it has to be in the list under that same id
    // already. The signal is raised once the chest is queued.
    hexring::ChestManager::EnqueueChestReward("screen_chest", "store");
    hexring::IAPSignals::OnChestPurchased.raise();
    frames(framesFor(1.5));
    hexring::ChestUI* screen = hexring::ChestUI::Instance();
    ASSERT_NE(screen, nullptr);

    std::optional<Picture> pic = shoot("chest_dropped");
    ASSERT_TRUE(pic);
    EXPECT_TRUE(slateAt(*pic, {60.0f, 900.0f}, kSlate)) << "the screen's backdrop covers the menu";

    ASSERT_NO_FATAL_FAILURE(clickOn(screen->btnTapToOpen->gameObject()));
    frames(framesFor(2.5));
    ASSERT_TRUE(screen->btnTapToClaim->gameObject().activeInHierarchy());
    // Asserted, because the loop over the cards below would pass without checking anything if the
    // list were empty.
    ASSERT_EQ(screen->RewardCards().size(), 3u);
    pic = shoot("chest_open");
    ASSERT_TRUE(pic);
    for (const auto& card : screen->RewardCards()) {
        const engine::Rect r = card->getComponent<engine::RectTransform>()->screenRect();
        EXPECT_TRUE(slateAt(*pic, {r.x + 20.0f, r.y + r.height * 0.5f}, kCard)) << card->txtName->text();
    }

    ASSERT_NO_FATAL_FAILURE(clickOn(screen->btnTapToClaim->gameObject()));
    frames(framesFor(1.0));
    EXPECT_FALSE(hexring::ChestUI::HasInstance());
}

TEST(ChestScreen, DropsInThenOpensWithThreeCards) {
    if (!testing_support::virtualDisplayAvailable()) GTEST_SKIP() << "xvfb-run or Xvfb is not installed; the window is not tried";
    // The test is named in full and the pictures by the names given to shoot above, so a rename
    // there has to be repeated here.
    testing_support::runInWindow(kInWindowFlag, {"ChestScreenInWindow.DropsInAndOpens"}, {"chest_dropped", "chest_open"});
}

}  // namespace
