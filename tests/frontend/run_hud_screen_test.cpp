#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "frontend/letterbox.h"
#include "game/menus/hud/runner_ui.h"
#include "game/menus/hud/spell_damage_visualizer_ui.h"
#include "support/child_named.h"
#include "support/game_window.h"
#include "support/picture.h"
#include "support/shell_command.h"
#include "support/virtual_display.h"

namespace {

using testing_support::near;
using testing_support::Picture;
using testing_support::Rgb;

constexpr const char* kInWindowFlag = "HEXRING_RUN_HUD_IN_WINDOW";
// The cards' slate.
constexpr Rgb kCard{0x3D, 0x40, 0x5B};

// Tap to play, run for a few seconds while the ring turns, and keep the run HUD as a PNG.
class RunHudInWindow : public testing_support::GameInWindow {
protected:
    RunHudInWindow() : GameInWindow(kInWindowFlag, "RunHudScreen") {}
};

TEST_F(RunHudInWindow, DuringARun) {
    ASSERT_NO_FATAL_FAILURE(openMenu());
    hexring::RunnerUI* hud = engine->world().findObjectOfType<hexring::RunnerUI>();
    ASSERT_NE(hud, nullptr);
    auto* canvas = hud->gameObject().getComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->enabled()) << "the HUD is not drawn over the menu";

    ASSERT_NO_FATAL_FAILURE(clickOn(testing_support::descendant(*menu, "Panels/Home/TapToPlay")));
    // Two and a half seconds into the run: the ring has turned several times.
    frames(framesFor(2.5));
    EXPECT_TRUE(canvas->enabled());

    const std::optional<Picture> pic = shoot("run_hud");
    ASSERT_TRUE(pic);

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
    testing_support::runInWindow(kInWindowFlag, {"RunHudInWindow.DuringARun"}, {"run_hud"});
}

}  // namespace
