#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/screen.h"
#include "frontend/frontend.h"
#include "frontend/letterbox.h"
#include "game/game_scenes.h"
#include "game/menus/navbar/bottom_nav_bar.h"
#include "game/run/entry_scene.h"
#include "support/picture.h"
#include "support/shell_command.h"
#include "support/temporary_folder.h"
#include "support/virtual_display.h"

namespace testing_support {

// The real game in a real window on the virtual display, stepped by hand a 60th of a second a
// frame; its screens are kept as PNGs in the build's screens folder. It runs only in the copy of
// the test program that runInVirtualDisplay starts with `flag` set.
class GameWindow : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    static int framesFor(double seconds) { return static_cast<int>(std::ceil(seconds / kFrame)); }
    static inline const std::filesystem::path kScreens = HEXRING_SCREENS_DIR;

    explicit GameWindow(const char* flag) : _flag(flag) {}

    void SetUp() override {
        if (!std::getenv(_flag)) GTEST_SKIP() << "runs inside its own virtual display only";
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

    // Opens the window and runs the load until the menu shows with the loading screen gone.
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
    }

    void frame() {
        window->pollEvents();
        engine->step(kFrame);
        window->present();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }

    // The last frame drawn, written as `<name>.png` and read back.
    std::optional<Picture> shoot(const std::string& name) {
        const auto file = kScreens / (name + ".png");
        if (!window->writeScreenshot(file)) return std::nullopt;
        std::optional<Picture> pic = Picture::load(file);
        if (pic) box = frontend::Letterbox({static_cast<float>(pic->width), static_cast<float>(pic->height)}, engine::Screen::size());
        return pic;
    }

    TemporaryFolder folder{"hexring-screens"};
    std::optional<engine::Engine> engine;
    std::unique_ptr<frontend::Frontend> window;
    frontend::Letterbox box;

private:
    const char* _flag;
};

// Runs each session (a test of this program) in a copy of it on a virtual display of its own with
// `flag` set; each must pass without being skipped, and every screen named must then be written.
inline void runInVirtualDisplay(const char* flag, const std::vector<std::string>& sessions, const std::vector<std::string>& screens) {
    const std::filesystem::path dir = HEXRING_SCREENS_DIR;
    std::filesystem::create_directories(dir);
    for (const auto& name : screens) std::filesystem::remove(dir / (name + ".png"));
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (const auto& session : sessions) {
        SCOPED_TRACE(session);
        const auto r = runShell(onVirtualDisplay(std::string(flag) + "=1") + self + " --gtest_filter=" + session + " 2>&1");
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(r.output.find("SKIPPED"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("runtime error"), std::string::npos) << r.output;
    }
    for (const auto& name : screens) EXPECT_TRUE(std::filesystem::exists(dir / (name + ".png"))) << name;
}

}  // namespace testing_support
