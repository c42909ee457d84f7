#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/rect_transform.h"
#include "game/progression/tutorials/tutorial_manager.h"
#include "support/child_named.h"
#include "support/game_window.h"
#include "support/picture.h"
#include "support/virtual_display.h"

namespace {

using engine::Vector2;
using testing_support::Picture;
using testing_support::Rgb;

// Set for the copy of this program that runs on the virtual display.
constexpr const char* kInWindowFlag = "HEXRING_TUTORIAL_OVERLAY_IN_WINDOW";
constexpr const char* kShot = "tutorial_overlay";

float lightness(Rgb c) { return (c[0] + c[1] + c[2]) / 3.0f; }

class TutorialOverlayInWindow : public testing_support::GameInWindow {
protected:
    TutorialOverlayInWindow() : GameInWindow(kInWindowFlag, "TutorialOverlayScreen") {}

    Vector2 centreOf(const std::string& path) {
        return testing_support::descendant(*menu, path).getComponent<engine::RectTransform>()->screenRect().center();
    }
    Rgb pixel(const Picture& pic, Vector2 screenPoint) {
        const Vector2 at = box.toWindow(screenPoint);
        return pic.at(static_cast<int>(at.x), static_cast<int>(at.y));
    }
};

TEST_F(TutorialOverlayInWindow, OverTheMenu) {
    ASSERT_NO_FATAL_FAILURE(openMenu());
    hexring::TutorialManager* overlay = hexring::TutorialManager::Instance();
    ASSERT_NE(overlay, nullptr) << "the game scene has no tutorial overlay";
    const std::optional<Picture> plain = shoot("tutorial_overlay_under");
    ASSERT_TRUE(plain);

    // The lesson's look: the power row's buy button ringed and tapped, a lane to the spell book's tab.
    const Vector2 buy = centreOf("Panels/Home/Upgrades/Power/Buy");
    const Vector2 tab = centreOf("TabBar/Tabs/Spellbook");
    overlay->ClickFinger(buy, 0);
    overlay->SetMaskCircle(buy, {300, 300}, 0);
    overlay->SetMaskCircle(tab, {260, 260}, 1);
    overlay->SetMaskLine(buy, tab, 120, 0);
    overlay->SetText("Upgrade to unlock new spell");
    frames(framesFor(1.0));
    const std::optional<Picture> pic = shoot(kShot);
    ASSERT_TRUE(pic);

    // Clear inside the cut-outs, up and left of the finger; dark everywhere else.
    const float r = 150.0f * 0.5f;
    const Vector2 mid = (buy + tab) * 0.5f;
    for (const Vector2 p : {buy + Vector2{-r, r}, buy + Vector2{r, r * 0.6f}, mid, tab + Vector2{-60, 40}}) {
        const Rgb under = pixel(*plain, p), over = pixel(*pic, p);
        EXPECT_TRUE(testing_support::near(over, under, 24.0f))
            << "a cut-out at " << p.x << ", " << p.y << " shows " << lightness(over) << " over " << lightness(under);
    }
    const std::vector<Vector2> outside = {{60, 1400}, {1020, 1400}, {300, 1200}, {100, 600}, {980, 400}, {540, 1840}};
    for (const Vector2 p : outside) {
        const float under = lightness(pixel(*plain, p)), over = lightness(pixel(*pic, p));
        EXPECT_LT(over, under * 0.4f + 14.0f) << "not darkened at " << p.x << ", " << p.y << ": " << over << " over " << under;
    }
    // The finger shows, white, just below its tip.
    const Rgb finger = pixel(*pic, buy + Vector2{-8, -40});
    EXPECT_GT(lightness(finger), 200.0f) << "no finger at the buy button";
    EXPECT_EQ(overlay->txtTutorial->text(), "Upgrade to unlock new spell");
}

// The tutorial overlay over the home menu in a real window, kept as a PNG in the build's screens
// folder. The window runs in a copy of this program on a virtual display of its own.
TEST(TutorialOverlayScreen, DarkensAllButItsCutOutsAndShowsTheFinger) {
    if (!testing_support::virtualDisplayAvailable()) GTEST_SKIP() << "xvfb-run or Xvfb is not installed; the window is not tried";
    testing_support::runInWindow(kInWindowFlag, {"TutorialOverlayInWindow.OverTheMenu"}, {kShot});
}

}  // namespace
