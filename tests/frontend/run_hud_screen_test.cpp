#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "frontend/frontend.h"
#include "frontend/letterbox.h"
#include "game/game_scenes.h"
#include "game/menus/hud/runner_ui.h"
#include "game/menus/hud/spell_damage_visualizer_ui.h"
#include "game/menus/navbar/bottom_nav_bar.h"
#include "game/run/entry_scene.h"
#include "support/child_named.h"
#include "support/picture.h"
#include "support/shell_command.h"
#include "support/temporary_folder.h"
#include "support/virtual_display.h"

namespace {

using testing_support::near;
using testing_support::Picture;
using testing_support::Rgb;

constexpr const char* kInWindowFlag = "HEXRING_RUN_HUD_IN_WINDOW";
const std::filesystem::path kScreens = HEXRING_SCREENS_DIR;
constexpr double kFrame = 1.0 / 60.0;
// The cards' slate.
constexpr Rgb kCard{0x3D, 0x40, 0x5B};

// The game in a real window on the virtual display: tap to play, run for a few seconds while the
// ring turns, and keep the run HUD as a PNG.
class RunHudInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv(kInWindowFlag)) GTEST_SKIP() << "runs inside RunHudScreen's virtual display only";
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

    void frame() {
        window->pollEvents();
        engine->step(kFrame);
        window->present();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    void click(engine::Vector2 screenPoint) {
        SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
        ASSERT_NE(sdlWindow, nullptr);
        int width = 0, height = 0;
        SDL_GetWindowSize(sdlWindow, &width, &height);
        const frontend::Letterbox letterbox({static_cast<float>(width), static_cast<float>(height)}, engine::Screen::size());
        const engine::Vector2 at = letterbox.toWindow(screenPoint);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.windowID = SDL_GetWindowID(sdlWindow);
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = static_cast<int>(std::lround(at.x));
            event.button.y = static_cast<int>(std::lround(at.y));
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
            frame();
        }
    }
    // On the picture: the centre of a rectangle of the reference screen.
    std::pair<int, int> centreOf(const engine::Rect& r) const {
        const engine::Vector2 c = box.toWindow(r.center());
        return {static_cast<int>(std::lround(c.x)), static_cast<int>(std::lround(c.y))};
    }

    testing_support::TemporaryFolder folder{"hexring-run-hud"};
    std::optional<engine::Engine> engine;
    std::unique_ptr<frontend::Frontend> window;
    frontend::Letterbox box;
};

TEST_F(RunHudInWindow, DuringARun) {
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
    frames(static_cast<int>(std::ceil(hexring::EntryScene::DissolveSeconds / kFrame)) + 10);

    hexring::RunnerUI* hud = engine->world().findObjectOfType<hexring::RunnerUI>();
    ASSERT_NE(hud, nullptr);
    auto* canvas = hud->gameObject().getComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->enabled()) << "the HUD is not drawn over the menu";

    engine::GameObject& tap = testing_support::descendant(*hexring::BottomNavBar::Instance->gameObject().parent(), "Panels/Home/TapToPlay");
    ASSERT_NO_FATAL_FAILURE(click(tap.getComponent<engine::RectTransform>()->screenRect().center()));
    // Two and a half seconds into the run: the ring has turned several times.
    frames(150);
    EXPECT_TRUE(canvas->enabled());

    const auto file = kScreens / "run_hud.png";
    ASSERT_TRUE(window->writeScreenshot(file));
    const std::optional<Picture> pic = Picture::load(file);
    ASSERT_TRUE(pic);
    box = frontend::Letterbox({static_cast<float>(pic->width), static_cast<float>(pic->height)}, engine::Screen::size());

    // The wand bar and each card show their slate just inside their upper left corner.
    auto slateAt = [&](engine::GameObject& object) {
        const engine::Rect r = object.getComponent<engine::RectTransform>()->screenRect();
        const engine::Vector2 inside = box.toWindow({r.x + 40.0f, r.y + r.height - 40.0f});
        return near(pic->at(static_cast<int>(inside.x), static_cast<int>(inside.y)), kCard, 12.0f);
    };
    EXPECT_TRUE(slateAt(testing_support::child(hud->gameObject(), "WandBar")));
    for (auto* card : hud->gameObject().getComponentsInChildren<hexring::SpellDamageVisualizerUI>()) {
        EXPECT_TRUE(slateAt(card->gameObject())) << card->gameObject().name();
        EXPECT_FALSE(testing_support::child(card->gameObject(), "Power").getComponent<engine::Text>()->text().empty());
    }
}

TEST(RunHudScreen, ShowsTheWandBarAndTheCardsDuringARun) {
    if (!testing_support::virtualDisplayAvailable()) GTEST_SKIP() << "xvfb-run or Xvfb is not installed; the window is not tried";
    std::filesystem::create_directories(kScreens);
    std::filesystem::remove(kScreens / "run_hud.png");
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const auto r = testing_support::runShell(testing_support::onVirtualDisplay(std::string(kInWindowFlag) + "=1") + self +
                                             " --gtest_filter=RunHudInWindow.DuringARun 2>&1");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("SKIPPED"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("runtime error"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::exists(kScreens / "run_hud.png"));
}

}  // namespace
