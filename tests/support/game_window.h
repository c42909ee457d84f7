#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "frontend/frontend.h"
#include "game/game_scenes.h"
#include "support/shell_command.h"
#include "support/temporary_folder.h"
#include "support/virtual_display.h"

namespace testing_support {

// The game in a real 540 x 960 window, stepped by hand a 60th of a second a frame. It runs in a
// copy of the test program on a virtual display of its own (runInWindow), which sets `inWindowFlag`;
// anywhere else the fixture skips.
class GameInWindow : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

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

    void frame() {
        window->pollEvents();
        engine->step(kFrame);
        window->present();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }

    TemporaryFolder folder{"hexring-screens"};
    std::optional<engine::Engine> engine;
    std::unique_ptr<frontend::Frontend> window;

private:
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

}  // namespace testing_support
