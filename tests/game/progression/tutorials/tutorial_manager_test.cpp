/*
 * Drives the tutorial overlay built from its template: fingers that tap, swipe or stand still,
 * circles and lines cut out of a dark panel, and the help text. Fingers, circles and lines are
 * kept in lists indexed by layer, and the fixture's helpers turn a layer into its object. SetUp
 * runs one frame and then stops scaled time, so the movement seen here has to come from unscaled
 * time. Cut-outs are judged by asking the panel's CutoutPanel whether a point is clear.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/log.h"
#include "engine/math/vector3.h"
#include "engine/ui/canvas.h"
#include "engine/ui/cutout_panel.h"
#include "game/menus/layout/custom_canvas_raycaster.h"
#include "tutorial_fixture.h"

namespace {

using engine::Vector2;
using hexring::TutorialManager;

class Overlay : public tutorial_testing::TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        manager = &overlay();
        // One frame lets the overlay start before time is stopped.
        step();
        // Shown and moving while the game stands still.
        e().setTimeScale(0.0f);
    }

    engine::GameObject& finger(int layer) { return manager->fingers[static_cast<std::size_t>(layer)]->gameObject(); }
    engine::GameObject& circle(int layer) { return manager->maskCircles[static_cast<std::size_t>(layer)]->gameObject(); }
    engine::RectTransform& line(int layer) { return *manager->maskLines[static_cast<std::size_t>(layer)]; }
    engine::GameObject& panel() { return *manager->maskPanel; }
    engine::CutoutPanel& cutout() { return *panel().getComponent<engine::CutoutPanel>(); }
    static Vector2 at(const engine::GameObject& o) { return {o.transform().position().x, o.transform().position().y}; }
    // Turns seconds into frames at 60 a second, rounded to the nearest: 0.3 gives 18 frames and
    // 0.99 gives 59.
    void seconds(double s) { step(static_cast<int>(std::lround(s * 60.0))); }

    TutorialManager* manager = nullptr;
};

TEST_F(Overlay, ShipsTwoLayersOverTheSettingsAndUnderTheNotices) {
    EXPECT_EQ(manager->getComponent<engine::Canvas>()->sortingOrder(), 70);
    for (const auto* list : {&manager->fingers, &manager->maskCircles, &manager->maskLines}) {
        ASSERT_EQ(list->size(), 2u);
        for (const auto& rt : *list) EXPECT_TRUE(rt);
    }
    EXPECT_TRUE(manager->txtTutorial && manager->txtTutorialCenter && manager->maskPanel);
    for (int layer : {0, 1}) {
        EXPECT_FALSE(finger(layer).activeSelf());
        EXPECT_FALSE(circle(layer).activeSelf());
    }
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 0u);
}

TEST_F(Overlay, AFingerTapPulsesOnUnscaledTimeAndClosingPutsItBack) {
    manager->ClickFinger({300, 400}, 1);
    EXPECT_TRUE(finger(1).activeSelf());
    EXPECT_EQ(at(finger(1)), (Vector2{300, 400}));
    // One way of the pulse takes 0.3 s, so the finger is at its largest here and back at its own
    // size after another 0.3 s.
    seconds(0.3);
    EXPECT_NEAR(finger(1).transform().localScale().x, TutorialManager::PulseScale, 0.02f);
    seconds(0.3);
    EXPECT_NEAR(finger(1).transform().localScale().x, 1.0f, 0.02f) << "back and forth, on and on";
    // Moves the pulse off its resting point. Together with the 1.0 s below, the finger is 0.55 s
    // into a cycle of 0.6 s when it is closed, so the exact scale of one afterwards has to come
    // from CloseFinger.
    seconds(0.15);

    manager->SetMaskCircle({300, 400}, {250, 250}, 1);
    manager->SetText("Tap here");
    seconds(1.0);
    EXPECT_EQ(manager->txtTutorial->text(), "Tap here");

    manager->CloseFinger(1);
    EXPECT_FALSE(finger(1).activeSelf());
    EXPECT_EQ(finger(1).transform().localScale(), engine::Vector3::one());
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_FALSE(circle(1).activeSelf());
    seconds(0.4);
    EXPECT_FALSE(manager->txtTutorial->text().empty()) << "the text goes a letter at a time";
    seconds(0.5);
    EXPECT_EQ(manager->txtTutorial->text(), "");
    // Checked again after the text has gone, since a pulse still running could have brought the
    // finger back.
    EXPECT_FALSE(finger(1).activeSelf());
}

TEST_F(Overlay, ASwipeRunsFromItsStartToItsEndOverAndOver) {
    manager->SwipeFinger({100, 200}, {500, 600}, 0, 1.0f);
    EXPECT_EQ(at(finger(0)), (Vector2{100, 200}));
    // 59 of 60 frames at an even pace give 100 + 400 * 59 / 60, about 493, which the tolerance of
    // 8 allows. Six frames more are five into the next round, at about 133.
    seconds(0.99);
    EXPECT_NEAR(at(finger(0)).x, 500.0f, 8.0f);
    seconds(0.1);
    EXPECT_LT(at(finger(0)).x, 200.0f) << "it starts over";

    // The still finger replaces the swipe.
    manager->ShowFinger({700, 700}, 0);
    // Long enough for a swipe that was still running to have pulled the finger away.
    seconds(0.5);
    EXPECT_EQ(at(finger(0)), (Vector2{700, 700}));
}

TEST_F(Overlay, CirclesShowThePanelAndLinesLeaveItAsItIs) {
    // The line comes first, while the panel is still hidden, to show that it does not switch the
    // panel on; only the circle after it does.
    manager->SetMaskLine({100, 100}, {300, 100}, 50, 0);
    EXPECT_TRUE(line(0).gameObject().activeSelf());
    EXPECT_FALSE(panel().activeSelf());

    manager->SetMaskCircle({540, 960}, {300, 200}, 1);
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_TRUE(circle(1).activeSelf());
    EXPECT_EQ(at(circle(1)), (Vector2{540, 960}));
    EXPECT_EQ(manager->maskCircles[1]->sizeDelta(), (Vector2{300, 200}));
    // The circle is 300 wide around x 540 and so reaches 690, which takes in 680. It is 200 high
    // around y 960 and so ends at 1060, well short of the 1200 tested below.
    EXPECT_TRUE(cutout().isCutOut({680, 960}));
    EXPECT_TRUE(cutout().isCutOut({200, 100})) << "the line cuts too";
    EXPECT_FALSE(cutout().isCutOut({540, 1200}));

    // Unlike CloseFinger, which hides the panel, this closes the holes and leaves the panel up.
    manager->CloseMasks();
    EXPECT_TRUE(panel().activeSelf()) << "closing the masks darkens the whole screen";
    EXPECT_FALSE(circle(1).activeSelf());
    EXPECT_FALSE(line(0).gameObject().activeSelf());
    EXPECT_FALSE(cutout().isCutOut({540, 960}));
}

TEST_F(Overlay, ALineLiesCentredAlongItsPointsTurnedWithinAHalfTurn) {
    struct Case {
        const char* what;
        Vector2 begin, end;
        float angle, length;
    };
    const float diagonal = std::sqrt(2.0f) * 200.0f;
    // A line has no front or back, so opposite directions share one angle between -90 and 90: from
    // (300, 100) to (100, 300) and the reverse both give -45. A single point has no direction and
    // has to give angle 0, length 0 and no hole.
    for (const Case& c : {
             Case{"right", {100, 500}, {500, 500}, 0.0f, 400.0f},
             Case{"left: the same turn", {500, 500}, {100, 500}, 0.0f, 400.0f},
             Case{"up", {300, 100}, {300, 700}, 90.0f, 600.0f},
             Case{"down: the same turn", {300, 700}, {300, 100}, 90.0f, 600.0f},
             Case{"up and right", {100, 100}, {300, 300}, 45.0f, diagonal},
             Case{"down and left", {300, 300}, {100, 100}, 45.0f, diagonal},
             Case{"up and left", {300, 100}, {100, 300}, -45.0f, diagonal},
             Case{"down and right", {100, 300}, {300, 100}, -45.0f, diagonal},
             Case{"steep", {0, 0}, {1, 1000}, 89.94270f, std::sqrt(1000001.0f)},
             Case{"one point", {250, 250}, {250, 250}, 0.0f, 0.0f},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(TutorialManager::LineAngle(c.begin, c.end), c.angle, 1e-3f);
        manager->SetMaskLine(c.begin, c.end, 80.0f, 1);
        const Vector2 mid = (c.begin + c.end) * 0.5f;
        EXPECT_NEAR(at(line(1).gameObject()).x, mid.x, 1e-3f);
        EXPECT_NEAR(at(line(1).gameObject()).y, mid.y, 1e-3f);
        EXPECT_NEAR(line(1).sizeDelta().x, c.length, 1e-2f);
        EXPECT_EQ(line(1).sizeDelta().y, 80.0f);
        // Turns the x axis by the line's real rotation and measures the result, in degrees by the
        // factor 57.29578. This checks the transform itself and not just LineAngle.
        const engine::Vector3 turned = line(1).gameObject().transform().rotation() * engine::Vector3{1, 0, 0};
        EXPECT_NEAR(std::atan2(turned.y, turned.x) * 57.29578f, c.angle, 1e-2f);
        // The panel is clear along the line and nowhere past its ends.
        panel().setActive(true);
        const Vector2 d = c.end - c.begin;
        EXPECT_EQ(cutout().isCutOut(mid), c.length > 0.0f);
        // At 0.95 of the way the point is still on the line, at 1.1 it is past the end. For the
        // single point d is zero, and the added half unit moves the last sample off the point
        // itself.
        EXPECT_EQ(cutout().isCutOut(c.begin + d * 0.95f), c.length > 0.0f);
        EXPECT_FALSE(cutout().isCutOut(c.begin + d * 1.1f + Vector2{0.5f, 0.5f}));
    }
}

TEST_F(Overlay, ALayerItLacksIsLoggedAndChangesNothing) {
    manager->SetText("kept");
    seconds(1.0);
    // CustomTweenFinger also hands something back, so its entry checks that a missing layer yields
    // null.
    const std::function<void(int)> calls[] = {
        [&](int l) { manager->ClickFinger({1, 1}, l); },
        [&](int l) { manager->ShowFinger({1, 1}, l); },
        [&](int l) { manager->SwipeFinger({1, 1}, {2, 2}, l, 1.0f); },
        [&](int l) { EXPECT_EQ(manager->CustomTweenFinger({1, 1}, l), nullptr); },
        [&](int l) { manager->SetMaskCircle({1, 1}, {10, 10}, l); },
        [&](int l) { manager->SetMaskLine({1, 1}, {9, 9}, 10.0f, l); },
        [&](int l) { manager->CloseFinger(l); },
    };
    // The overlay has layers 0 and 1, so these are the first index past the end and the first
    // below the start.
    for (int layer : {2, -1}) {
        for (const auto& call : calls) {
            // Cleared before each call, so that the count of one belongs to that call alone.
            engine::Log::clear();
            call(layer);
            EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "layer " + std::to_string(layer)), 1u);
        }
    }
    // Gives a tween or text change started by mistake the time to show.
    seconds(1.0);
    for (int l : {0, 1}) {
        EXPECT_FALSE(finger(l).activeSelf());
        EXPECT_FALSE(circle(l).activeSelf());
        EXPECT_FALSE(line(l).gameObject().activeSelf());
    }
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_EQ(manager->txtTutorial->text(), "kept");
}

TEST_F(Overlay, ItsPassThroughCanBeSwitchedOffEvenWhileHidden) {
    // The argument true takes in inactive children, without which raycasters on hidden parts would
    // be missed.
    const auto raycasters = manager->gameObject().getComponentsInChildren<hexring::CustomCanvasRaycaster>(true);
    // With an empty list the loops below would pass without having checked a thing.
    ASSERT_FALSE(raycasters.empty());
    manager->SetCustomRaycastingEnabled(false);
    for (const auto* r : raycasters) EXPECT_TRUE(r->disable);
    manager->SetCustomRaycastingEnabled(true);
    for (const auto* r : raycasters) EXPECT_FALSE(r->disable);
}

}  // namespace
