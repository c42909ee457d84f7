#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "frontend/letterbox.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/menus/boss_hud/boss_ui.h"
#include "game/menus/boss_hud/health_bar.h"
#include "game/run/bosses/boss_controller_base.h"
#include "game/run/bosses/player_controller_boss.h"
#include "game/run/course/boss_layer.h"
#include "game/run/course/interactable_begin_boss_layer.h"
#include "game/run/states/input_manager.h"
#include "support/game_window.h"
#include "support/picture.h"
#include "support/virtual_display.h"

namespace {

using testing_support::Picture;

// Set for the copy of this program that runs on the virtual display.
constexpr const char* kInWindowFlag = "HEXRING_BOSS_HUD_IN_WINDOW";
constexpr const char* kShot = "boss_hud";

// The share of a bar's rectangle, on the picture, whose pixels `looksLike` accepts.
template <class Test>
float shareOf(const Picture& pic, const frontend::Letterbox& box, const engine::Rect& r, Test looksLike) {
    const engine::Vector2 topLeft = box.toWindow({r.x, r.y + r.height});
    const engine::Vector2 bottomRight = box.toWindow({r.x + r.width, r.y});
    int hits = 0, all = 0;
    for (int y = static_cast<int>(topLeft.y) + 2; y < static_cast<int>(bottomRight.y) - 2; ++y) {
        for (int x = static_cast<int>(topLeft.x) + 2; x < static_cast<int>(bottomRight.x) - 2; ++x) {
            if (!pic.contains(x, y)) continue;
            ++all;
            hits += looksLike(pic.at(x, y)) ? 1 : 0;
        }
    }
    return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
}

// The left part of a bar's fill: what the HUD shows of the health left, away from the percentage.
engine::Rect leftOfFill(hexring::HealthBar& bar) {
    engine::Rect r = bar.healthBar->gameObject().getComponent<engine::RectTransform>()->screenRect();
    r.width *= 0.18f;
    return r;
}

// Walked into the boss arena as the level-end field's last row would, a few seconds into the fight.
class BossHudInWindow : public testing_support::GameInWindow {
protected:
    BossHudInWindow() : GameInWindow(kInWindowFlag, "BossHudScreen") {}

    void seconds(double s) { frames(static_cast<int>(std::lround(s / kFrame))); }
};

TEST_F(BossHudInWindow, InTheFight) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    for (int i = 0; i < 900 && !hexring::BossSignals::GetBossUI(); ++i) frame();
    const engine::Ref<hexring::BossUI> hud(hexring::BossSignals::GetBossUI());
    ASSERT_TRUE(hud) << "the game scene's boss HUD never came";
    seconds(2.0);

    // The tap to play, as its button hands it on.
    engine::Button* tapToPlay = nullptr;
    for (engine::Button* button : engine->world().findObjectsOfType<engine::Button>()) {
        if (button->gameObject().name() == "TapToPlay") tapToPlay = button;
    }
    ASSERT_NE(tapToPlay, nullptr);
    tapToPlay->onClick().invoke();
    seconds(0.5);
    auto* entry = engine->world().findObjectOfType<hexring::InteractableBeginBossLayer>();
    ASSERT_NE(entry, nullptr);
    entry->InteractEnter();
    for (int i = 0; i < 120 && hexring::InputManager::Instance()->CurrentStateEnum() != hexring::StateEnum::BossState; ++i) frame();
    ASSERT_EQ(hexring::InputManager::Instance()->CurrentStateEnum(), hexring::StateEnum::BossState);
    ASSERT_TRUE(hud->gameObject().activeInHierarchy());

    // A third of the boss's health gone, and two strikes on the player, the last just now.
    seconds(1.0);
    hexring::BossLayer* layer = hexring::BossSignals::GetBossLayer();
    ASSERT_NE(layer, nullptr);
    const engine::Ref<hexring::BossControllerBase> boss = layer->boss;
    ASSERT_TRUE(boss);
    boss->Damage(boss->maxHealth() / 3.0f);
    seconds(1.0);
    const engine::Ref<hexring::PlayerControllerBoss> player(hexring::BossSignals::GetPlayerController());
    ASSERT_TRUE(player);
    player->Damage(2.0f);
    seconds(0.6);
    player->Damage(1.5f);
    seconds(0.35);

    const std::optional<Picture> pic = shoot(kShot);
    ASSERT_TRUE(pic);

    EXPECT_FALSE(hud->txtBossName->text().empty());
    const float red = shareOf(*pic, box, leftOfFill(*hud->bossHealth), [](testing_support::Rgb c) {
        return c[0] > c[1] + 50.0f && c[0] > c[2] + 50.0f;
    });
    EXPECT_GT(red, 0.8f) << "the boss's bar is not red where its health shows";
    const float green = shareOf(*pic, box, leftOfFill(*hud->playerHealth), [](testing_support::Rgb c) {
        return c[1] > c[0] + 20.0f && c[1] > c[2] + 8.0f;
    });
    EXPECT_GT(green, 0.8f) << "the player's bar is not green where its health shows";
}

// The boss HUD in a real window during a fight, kept as a PNG in the build's screens folder. The
// window runs in a copy of this program on a virtual display of its own.
TEST(BossHudScreen, ShowsTheBossNameAndBothBarsInTheFight) {
    if (!testing_support::virtualDisplayAvailable()) GTEST_SKIP() << "xvfb-run or Xvfb is not installed; the window is not tried";
    testing_support::runInWindow(kInWindowFlag, {"BossHudInWindow.InTheFight"}, {kShot});
}

}  // namespace
