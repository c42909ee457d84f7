#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/services/ad_overlay.h"
#include "engine/services/ad_service.h"
#include "engine/services/banner_strip.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "frontend/frontend.h"
#include "frontend/letterbox.h"
#include "game/foundation/signals/osprel_ad_signals.h"
#include "game/foundation/signals/rewarded_params.h"
#include "game/game_scenes.h"
#include "game/menus/navbar/bottom_nav_bar.h"
#include "game/run/entry_scene.h"
#include "game/run/states/input_manager.h"
#include "support/picture.h"
#include "support/shell_command.h"
#include "support/temporary_folder.h"
#include "support/virtual_display.h"

namespace {

using testing_support::near;
using testing_support::Picture;
using testing_support::Rgb;

// Set for the copy of this program that runs on the virtual display.
constexpr const char* kInWindowFlag = "HEXRING_AD_SCREENS_IN_WINDOW";
const std::filesystem::path kScreens = HEXRING_SCREENS_DIR;
constexpr double kFrame = 1.0 / 60.0;
// The stand-in banner's strip.
constexpr Rgb kBanner{201, 204, 216};

int framesFor(double seconds) { return static_cast<int>(std::ceil(seconds / kFrame)); }

// The real game in a window on the virtual display, stepped by hand a 60th of a second a frame.
class AdsInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv(kInWindowFlag)) GTEST_SKIP() << "runs inside AdScreens' virtual display only";
        engine::Log::setStderrLevel(engine::LogLevel::Error);
        engine.emplace(1);
        engine->setPersistentDataPath(folder / "data");
        engine->resources().setRoot(HEXRING_CONTENT_DIR);
        hexring::GameScenes::RegisterAll(engine->scenes());
    }
    void TearDown() override {
        window.reset();
        if (engine) engine->quit();
        engine.reset();
    }

    void openMenu() {
        frontend::Frontend::Settings settings;
        settings.display.width = 540;
        settings.display.height = 960;
        settings.sound = false;
        settings.keepFrames = true;
        std::string error;
        window = frontend::Frontend::open(*engine, settings, error);
        ASSERT_NE(window, nullptr) << error;
        engine->startUp();
        for (int i = 0; i < 900 && !hexring::BottomNavBar::Instance; ++i) frame();
        ASSERT_TRUE(hexring::BottomNavBar::Instance) << "the game scene's menu never came";
        frames(framesFor(hexring::EntryScene::DissolveSeconds) + 10);
        ASSERT_TRUE(hexring::OsprelAdSignals::IsSdkInitialized);
    }

    void frame() {
        window->pollEvents();
        engine->step(kFrame);
        window->present();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }

    std::optional<Picture> shoot(const std::string& name) {
        const auto file = kScreens / (name + ".png");
        if (!window->writeScreenshot(file)) return std::nullopt;
        std::optional<Picture> pic = Picture::load(file);
        if (pic) box = frontend::Letterbox({static_cast<float>(pic->width), static_cast<float>(pic->height)}, engine::Screen::size());
        return pic;
    }
    // The picture's row of a screen height (screen y grows upwards).
    int rowOf(float screenY) const { return static_cast<int>(std::lround(box.toWindow({0.0f, screenY}).y)); }

    testing_support::TemporaryFolder folder{"hexring-ad-screens"};
    std::optional<engine::Engine> engine;
    std::unique_ptr<frontend::Frontend> window;
    frontend::Letterbox box;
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

// The two ad screens, each kept as a PNG in the build's screens folder; the window runs in a copy
// of this program on a virtual display of its own.
TEST(AdScreens, TheRewardedCountdownAndTheBannerInARun) {
    if (!testing_support::virtualDisplayAvailable()) GTEST_SKIP() << "xvfb-run or Xvfb is not installed; the window is not tried";
    const char* screens[] = {"ad_rewarded_countdown", "ad_banner_run"};
    std::filesystem::create_directories(kScreens);
    for (const char* name : screens) std::filesystem::remove(kScreens / (std::string(name) + ".png"));
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (const char* session : {"AdsInWindow.RewardedCountdown", "AdsInWindow.BannerInARun"}) {
        SCOPED_TRACE(session);
        const auto r = testing_support::runShell(testing_support::onVirtualDisplay(std::string(kInWindowFlag) + "=1") + self +
                                                 " --gtest_filter=" + session + " 2>&1");
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(r.output.find("SKIPPED"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("runtime error"), std::string::npos) << r.output;
    }
    for (const char* name : screens) EXPECT_TRUE(std::filesystem::exists(kScreens / (std::string(name) + ".png"))) << name;
}

}  // namespace
