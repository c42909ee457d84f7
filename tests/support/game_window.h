#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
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

// The game in a real 540 x 960 window, driven by mouse events in the window's own queue as a
// player's taps come, stepped by hand a 60th of a second a frame. It runs in a
// copy of the test program on a virtual display of its own (runInWindow), which sets `inWindowFlag`;
// anywhere else the fixture skips.
class GameInWindow : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    static inline const std::filesystem::path kScreens = HEXRING_SCREENS_DIR;

    GameInWindow(const char* inWindowFlag, const char* runner) : _flag(inWindowFlag), _runner(runner) {}

    void SetUp() override {
        if (!std::getenv(_flag)) GTEST_SKIP() << "runs inside " << _runner << "'s virtual display only";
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

    // Opens the window and starts the game; the loading scene's first frames are still to come.
    void openWindow() {
        frontend::Frontend::Settings settings;
        settings.display.width = 540;
        settings.display.height = 960;
        settings.sound = false;
        settings.keepFrames = true;
        std::string error;
        window = frontend::Frontend::open(*engine, settings, error);
        ASSERT_NE(window, nullptr) << error;
        engine->startUp();
    }

    static int framesFor(double seconds) { return static_cast<int>(std::ceil(seconds / kFrame)); }

    // Opens the window and runs the load until the menu shows with the loading screen gone.
    void openMenu() {
        ASSERT_NO_FATAL_FAILURE(openWindow());
        for (int i = 0; i < 900 && !hexring::BottomNavBar::Instance; ++i) frame();
        ASSERT_TRUE(hexring::BottomNavBar::Instance) << "the game scene's menu never came";
        frames(framesFor(hexring::EntryScene::DissolveSeconds) + 10);
        menu = hexring::BottomNavBar::Instance->gameObject().parent();
        ASSERT_NE(menu, nullptr);
    }

    void frame() {
        window->pollEvents();
        engine->step(kFrame);
        window->present();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }

    // A left click: press, a frame, release, a frame.
    void click(engine::Vector2 screenPoint) {
        ASSERT_NO_FATAL_FAILURE(mouseButton(SDL_MOUSEBUTTONDOWN, screenPoint));
        ASSERT_NO_FATAL_FAILURE(mouseButton(SDL_MOUSEBUTTONUP, screenPoint));
    }
    // The left button pressed at `from`, a frame, then moved to `to` (mouseMove); it stays down.
    void mouseDrag(engine::Vector2 from, engine::Vector2 to, int steps = 8) {
        ASSERT_NO_FATAL_FAILURE(mouseButton(SDL_MOUSEBUTTONDOWN, from));
        ASSERT_NO_FATAL_FAILURE(mouseMove(from, to, steps));
    }
    // `steps` moves of the mouse from `from` to `to`, a frame each.
    void mouseMove(engine::Vector2 from, engine::Vector2 to, int steps = 8) {
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            const engine::Vector2 at = windowPoint(from + (to - from) * t);
            SDL_Event event{};
            event.type = SDL_MOUSEMOTION;
            event.motion.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
            event.motion.which = 0;
            event.motion.state = SDL_BUTTON_LMASK;
            event.motion.x = static_cast<int>(std::lround(at.x));
            event.motion.y = static_cast<int>(std::lround(at.y));
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
            frame();
        }
    }
    void mouseRelease(engine::Vector2 screenPoint) { ASSERT_NO_FATAL_FAILURE(mouseButton(SDL_MOUSEBUTTONUP, screenPoint)); }
    void clickOn(engine::GameObject& object) {
        ASSERT_NO_FATAL_FAILURE(click(object.getComponent<engine::RectTransform>()->screenRect().center()));
    }

    // The last frame drawn, written as `<name>.png` and read back; `box` then maps screen points onto it.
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
    // The menu's canvas once openMenu has found it.
    engine::GameObject* menu = nullptr;
    frontend::Letterbox box;

private:
    // A screen point in the window's own pixels.
    static engine::Vector2 windowPoint(engine::Vector2 screenPoint) {
        int width = 0, height = 0;
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
        const frontend::Letterbox letterbox({static_cast<float>(width), static_cast<float>(height)}, engine::Screen::size());
        return letterbox.toWindow(screenPoint);
    }
    void mouseButton(Uint32 type, engine::Vector2 screenPoint) {
        SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
        ASSERT_NE(sdlWindow, nullptr);
        const engine::Vector2 at = windowPoint(screenPoint);
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(sdlWindow);
        event.button.which = 0;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<int>(std::lround(at.x));
        event.button.y = static_cast<int>(std::lround(at.y));
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        frame();
    }

    const char* _flag;
    const char* _runner;
};

// Runs the test `session` of this program on a virtual display with `inWindowFlag` set; it must pass
// without skipping or a sanitizer's report.
inline void runInWindow(const char* inWindowFlag, const std::string& session) {
    SCOPED_TRACE(session);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const auto r = runShell(onVirtualDisplay(std::string(inWindowFlag) + "=1") + self + " --gtest_filter=" + session + " 2>&1");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("SKIPPED"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("runtime error"), std::string::npos) << r.output;
}

// Runs each session in a copy of this program on a virtual display of its own; every screen named
// must then have been written.
inline void runInWindow(const char* inWindowFlag, const std::vector<std::string>& sessions,
                        const std::vector<std::string>& screens) {
    const std::filesystem::path dir = HEXRING_SCREENS_DIR;
    std::filesystem::create_directories(dir);
    for (const auto& name : screens) std::filesystem::remove(dir / (name + ".png"));
    for (const auto& session : sessions) runInWindow(inWindowFlag, session);
    for (const auto& name : screens) EXPECT_TRUE(std::filesystem::exists(dir / (name + ".png"))) << name;
}

}  // namespace testing_support
