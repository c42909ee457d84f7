/*
 * Checks how rectangles placed by anchors, pivot, size and offset turn into screen rectangles, and
 * that the placement and the underlying transform stay in agreement. Rectangles hang from a canvas
 * that covers the screen, and a change of screen size, scale factor, parent size or parent passes
 * down to them. Most expected values can be worked out by hand from a screen of 1080 by 1920 with
 * y pointing up. Further tests cover resize notices and hits on rotated or flattened rectangles.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/math/quaternion.h"
#include "engine/ui/rect_transform_listener.h"
#include "engine/ui/screen.h"
#include "ui_fixture.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Screen;
using engine::Vector2;

// One placement with the rectangle it must give on two screens. Each Rect holds the lower left
// corner, then width and height, in pixels.
struct Placement {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect onTall;   // on 1080 x 1920
    Rect onSmall;  // on 720 x 1280
};

// GoogleTest finds this overload by the argument's type and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }

class Placements : public ui_testing::UiTest, public ::testing::WithParamInterface<Placement> {};

// Compares within a thousandth of a pixel, because the corners come out of float arithmetic and
// need not be exact.
void expectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

TEST_P(Placements, AnchorsAndPivotGiveTheScreenRectangleAtEitherScreenSize) {
    const Placement& p = GetParam();
    auto& root = canvas();
    auto& rt = RectTransform::create("element", &root.gameObject());
    rt.setAnchors(p.anchorMin, p.anchorMax);
    rt.setPivot(p.pivot);
    rt.setSizeDelta(p.sizeDelta);
    rt.setAnchoredPosition(p.anchoredPosition);
    expectRect(rt.screenRect(), p.onTall);

    Screen::setSize(720, 1280);
    step();  // canvases re-fit before layout
    expectRect(rt.screenRect(), p.onSmall);
    // The placement itself is untouched by the new screen.
    EXPECT_EQ(rt.anchoredPosition(), p.anchoredPosition);
    EXPECT_EQ(rt.sizeDelta(), p.sizeDelta);
}

// The size is the span between the anchors plus sizeDelta, and the pivot point sits at the anchors
// plus anchoredPosition. BottomBar on the tall screen: the width is 1080 - 40 = 1040 and the pivot
// lies at x 540, so the left edge is 540 - 520 = 20. On the small screen the width is 720 - 40 =
// 680 and the left edge is again 20.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, Placements,
    ::testing::Values(
        Placement{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {440, 910, 200, 100}, {260, 590, 200, 100}},
        Placement{"Stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}, {0, 0, 720, 1280}},
        Placement{"TopRightInset", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {970, 1850, 100, 50}, {610, 1210, 100, 50}},
        Placement{"BottomBar", {0, 0}, {1, 0}, {0.5f, 0}, {-40, 120}, {0, 30}, {20, 30, 1040, 120}, {20, 30, 680, 120}},
        Placement{"PivotAtCorner", {0.25f, 0.75f}, {0.25f, 0.75f}, {0, 0}, {100, 100}, {0, 0}, {270, 1440, 100, 100}, {180, 960, 100, 100}},
        Placement{"PivotShiftsBox", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {100, 100}, {0, 0}, {440, 960, 100, 100}, {260, 640, 100, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

class Rects : public ui_testing::UiTest {};

TEST_F(Rects, ScaleFactorShrinksTheCanvasInUnitsButItStillCoversTheScreen) {
    auto& root = canvas();
    root.setScaleFactor(2.0f);
    auto& rootRect = RectTransform::of(root.gameObject());
    // The canvas measures 1080 / 2 by 1920 / 2 in its own units, and every unit covers two pixels.
    EXPECT_EQ(rootRect.size(), (Vector2{540, 960}));
    auto& full = RectTransform::create("full", &root.gameObject());
    full.setAnchors({0, 0}, {1, 1});
    full.setSizeDelta({0, 0});
    expectRect(full.screenRect(), {0, 0, 1080, 1920});
    auto& fixed = RectTransform::create("fixed", &root.gameObject());
    fixed.setSizeDelta({100, 50});
    // 100 by 50 units become 200 by 100 pixels. The untouched anchors and pivot are central, so
    // the corner is at 540 - 100 and 960 - 50.
    expectRect(fixed.screenRect(), {440, 910, 200, 100});

    root.setScaleFactor(0.0f);  // refused
    // A refused value leaves the previous one in force and logs a single error.
    EXPECT_EQ(root.scaleFactor(), 2.0f);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "scale factor"), 1u);
    Screen::setSize(0, 100);  // refused too
    EXPECT_EQ(Screen::size(), (Vector2{1080, 1920}));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "Screen size"), 1u);
}

TEST_F(Rects, StretchedChildOfAStretchedChildFollowsItsOffsets) {
    auto& root = canvas();
    auto& outer = RectTransform::create("outer", &root.gameObject());
    outer.setAnchors({0, 0}, {1, 1});
    outer.setOffsetMin({100, 200});
    outer.setOffsetMax({-100, -200});
    auto& inner = RectTransform::create("inner", &outer.gameObject());
    inner.setAnchors({0, 0.5f}, {1, 1});
    inner.setOffsetMin({10, 0});
    inner.setOffsetMax({-10, -10});
    // The offsets move the corners inward from the anchors: 100 + 880 = 980 is 100 short of the
    // right edge, and 200 + 1520 = 1720 is 200 short of the top.
    expectRect(outer.screenRect(), {100, 200, 880, 1520});
    // The inner anchors start halfway up the outer rectangle, at 200 + 760 = 960. Its top is 1720
    // - 10 = 1710, which leaves a height of 750.
    expectRect(inner.screenRect(), {110, 960, 860, 750});
    EXPECT_EQ(inner.offsetMin(), (Vector2{10, 0}));
    EXPECT_EQ(inner.offsetMax(), (Vector2{-10, -10}));
}

TEST_F(Rects, MovingTheTransformMovesTheRectangleAndSurvivesAParentResize) {
    auto& root = canvas();
    auto& parent = RectTransform::create("parent", &root.gameObject());
    parent.setSizeDelta({400, 400});
    auto& child = RectTransform::create("child", &parent.gameObject());
    child.setAnchors({1, 1}, {1, 1});
    child.setSizeDelta({50, 50});
    child.setAnchoredPosition({-25, -25});
    // Code that moves the transform directly, as a joystick does with its handle.
    auto& t = child.gameObject().transform();
    t.setLocalPosition(t.localPosition() + engine::Vector3{-30, 10, 0});
    // The change runs backwards from transform to placement: {-25, -25} plus {-30, 10} gives {-55,
    // -15}. Without this, the next layout would put the child back where it was.
    EXPECT_EQ(child.anchoredPosition(), (Vector2{-55, -15}));
    // The parent's top right corner moves from 200 to 300 right of its centre, so the child's
    // local x goes from 145 to 245.
    parent.setSizeDelta({600, 400});
    // Still pinned to the top-right corner with the moved offset.
    EXPECT_NEAR(t.localPosition().x, 300 - 55, 1e-4f);
    EXPECT_NEAR(t.localPosition().y, 200 - 15, 1e-4f);
    // Placing the world position at a screen point lands the pivot there.
    t.setPosition({100, 200, 0});
    EXPECT_NEAR(child.screenRect().center().x, 100, 1e-3f);
    EXPECT_NEAR(child.screenRect().center().y, 200, 1e-3f);
}

class SizeWatcher : public engine::Component, public engine::RectTransformListener {
public:
    int changes = 0;
    void onRectTransformDimensionsChange() override { ++changes; }
};

TEST_F(Rects, SizeChangesReachListenersOfResizedRectanglesOnly) {
    auto& root = canvas();
    auto& parent = RectTransform::create("parent", &root.gameObject());
    auto& stretched = RectTransform::create("stretched", &parent.gameObject());
    stretched.setAnchors({0, 0}, {1, 1});
    auto& fixed = RectTransform::create("fixed", &parent.gameObject());
    // The watchers are attached once the rectangles are set up, so the counts start with the two
    // changes made to the parent below.
    auto& onParent = parent.gameObject().addComponent<SizeWatcher>();
    auto& onStretched = stretched.gameObject().addComponent<SizeWatcher>();
    auto& onFixed = fixed.gameObject().addComponent<SizeWatcher>();
    parent.setSizeDelta({300, 300});
    parent.setAnchoredPosition({50, 0});  // a move is no resize
    EXPECT_EQ(onParent.changes, 1);
    // The stretched child was not touched itself, but its anchors span the parent, so its size
    // changes along with it. The fixed child keeps its size and must hear nothing.
    EXPECT_EQ(onStretched.changes, 1);
    EXPECT_EQ(onFixed.changes, 0);
}

TEST_F(Rects, RotatedAndFlatRectanglesHitWhereTheyAre) {
    auto& root = canvas();
    auto& bar = RectTransform::create("bar", &root.gameObject());
    bar.setSizeDelta({200, 20});
    bar.gameObject().transform().setLocalRotation(engine::Quaternion::euler(0, 0, 90));
    // The quarter turn swaps the sides around the centre (540, 960), so the bar covers x 530 to
    // 550 and y 860 to 1060.
    expectRect(bar.screenRect(), {530, 860, 20, 200});
    EXPECT_TRUE(bar.containsScreenPoint({540, 1040}));
    // This point would be inside the bar without the rotation, which reached from x 440 to 640.
    EXPECT_FALSE(bar.containsScreenPoint({620, 960}));
    // At zero scale the rectangle has no area and the scale cannot be inverted, so even its centre
    // must count as a miss.
    bar.gameObject().transform().setLocalScale({0, 0, 1});
    EXPECT_FALSE(bar.containsScreenPoint({540, 960}));
}

TEST_F(Rects, ReparentingKeepsTheTransformsPlacement) {
    auto& root = canvas();
    auto& a = RectTransform::create("a", &root.gameObject());
    a.setSizeDelta({400, 400});
    auto& b = RectTransform::create("b", &root.gameObject());
    b.setSizeDelta({200, 200});
    b.setAnchoredPosition({300, 0});
    auto& child = RectTransform::create("child", &a.gameObject());
    child.setSizeDelta({10, 10});
    // With true the child stays where it is on screen, at (540, 960). The centre of b is at x 840,
    // so the offset has to become -300.
    child.gameObject().setParent(&b.gameObject(), true);
    expectRect(child.screenRect(), {535, 955, 10, 10});
    EXPECT_EQ(child.anchoredPosition(), (Vector2{-300, 0}));

    // Stretched rectangles take the new parent's size, down the tree.
    auto& fill = RectTransform::create("fill", &a.gameObject());
    fill.setAnchors({0, 0}, {1, 1});
    fill.setSizeDelta({0, 0});
    auto& inner = RectTransform::create("inner", &fill.gameObject());
    inner.setAnchors({0, 0}, {1, 1});
    inner.setSizeDelta({-20, -20});
    // Panel a spans 340 to 740 across and 760 to 1160 up. A sizeDelta of -20 takes 10 off each
    // side, giving a corner at (350, 770) and a size of 380.
    expectRect(inner.screenRect(), {350, 770, 380, 380});
    // With false the placement is kept and the screen position follows the new parent. Panel b
    // spans 740 to 940 and 860 to 1060, so inner, a level further down, shrinks to 180 without
    // being touched.
    fill.gameObject().setParent(&b.gameObject(), false);
    expectRect(inner.screenRect(), {750, 870, 180, 180});
}

}  // namespace
