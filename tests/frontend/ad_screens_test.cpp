#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/services/ad_overlay.h"
#include "engine/services/ad_service.h"
#include "engine/services/banner_strip.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen.h"
#include "game/foundation/signals/osprel_ad_signals.h"
#include "game/foundation/signals/rewarded_params.h"
#include "game/run/states/input_manager.h"
#include "support/game_window.h"

namespace {

using testing_support::near;
using testing_support::Picture;
using testing_support::Rgb;

// Set for the copy of this program that runs on the virtual display.
constexpr const char* kInWindowFlag = "HEXRING_AD_SCREENS_IN_WINDOW";
// The stand-in banner's strip.
constexpr Rgb kBanner{201, 204, 216};

class AdsInWindow : public testing_support::GameInWindow {
protected:
    AdsInWindow() : GameInWindow(kInWindowFlag, "AdScreens") {}

    void openMenu() {
        ASSERT_NO_FATAL_FAILURE(GameInWindow::openMenu());
        ASSERT_TRUE(hexring::OsprelAdSignals::IsSdkInitialized);
    }
    // The picture's row of a screen height (screen y grows upwards).
    int rowOf(float screenY) const { return static_cast<int>(std::lround(box.toWindow({0.0f, screenY}).y)); }
};

// A rewarded ad asked for from the menu, a second and a half into its countdown: the overlay over
// the whole game, its countdown at 4 and "Skip".
TEST_F(AdsInWindow, RewardedCountdown) {
    ASSERT_NO_FATAL_FAILURE(openMenu());
    hexring::OsprelAdSignals::TryShowRewarded.raise(hexring::RewardedParams("double_hand", {}));
    frames(framesFor(1.5));
    engine::AdOverlay* overlay = engine->ads().overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->secondsLeft(), 4);
    ASSERT_NE(overlay->skipButton(), nullptr);
    EXPECT_TRUE(overlay->skipButton()->gameObject().activeInHierarchy());
    EXPECT_EQ(engine->timeScale(), 0.0f);
    const std::optional<Picture> pic = shoot("ad_rewarded_countdown");
    ASSERT_TRUE(pic);
    // No trace of the banner's strip at the bottom: the overlay is over it.
    EXPECT_FALSE(near(pic->at(pic->width / 2, pic->height - 4), kBanner, 6.0f));

    frames(framesFor(4.0));
    ASSERT_NE(overlay->closeButton(), nullptr);
    overlay->Close();
    frames(2);
    EXPECT_EQ(engine->ads().overlay(), nullptr);
    EXPECT_EQ(engine->timeScale(), 1.0f);
}

// A tap on the play screen starts the run: the tab bar goes and the banner shows across the very
// bottom, its backdrop behind it, over the running game.
TEST_F(AdsInWindow, BannerInARun) {
    ASSERT_NO_FATAL_FAILURE(openMenu());
    const engine::Vector2 thumb{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.3f};
    engine::EventSystem::current().pointerDown(thumb);
    frames(2);
    engine::EventSystem::current().pointerUp(thumb);
    frames(framesFor(1.0));
    ASSERT_NE(hexring::InputManager::Instance(), nullptr);
    EXPECT_EQ(hexring::InputManager::Instance()->CurrentStateEnum(), hexring::StateEnum::RunState);
    ASSERT_TRUE(engine->ads().isBannerShowing());
    const std::optional<Picture> pic = shoot("ad_banner_run");
    ASSERT_TRUE(pic);

    const int top = rowOf(engine::BannerStrip::height);
    for (const int x : {4, pic->width / 2 - 160, pic->width - 5}) {
        EXPECT_TRUE(near(pic->at(x, top + 3), kBanner, 6.0f)) << "banner at " << x;
        EXPECT_TRUE(near(pic->at(x, pic->height - 3), kBanner, 6.0f)) << "banner at " << x;
        EXPECT_FALSE(near(pic->at(x, top - 6), kBanner, 6.0f)) << "the game above the banner at " << x;
    }
}

// The two ad screens, each kept as a PNG in the build's screens folder.
TEST(AdScreens, TheRewardedCountdownAndTheBannerInARun) {
    if (!testing_support::virtualDisplayAvailable()) GTEST_SKIP() << "xvfb-run or Xvfb is not installed; the window is not tried";
    testing_support::runInWindow(kInWindowFlag, {"AdsInWindow.RewardedCountdown", "AdsInWindow.BannerInARun"},
                                 {"ad_rewarded_countdown", "ad_banner_run"});
}

}  // namespace
