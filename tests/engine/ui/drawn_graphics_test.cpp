/*
 * Builds one tree of masks, alpha groups and canvases, steps a frame, then reads from each
 * canvas's draw list the alpha and clip its graphics carry. Group alphas multiply down the tree
 * and masks intersect. The nested canvas lists its own graphics, and its group shuts out the alpha
 * from above, but its clip still follows the mask of its ancestor.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "ui_fixture.h"

namespace {

using engine::Canvas;
using engine::Vector2;

class DrawnGraphics : public ui_testing::UiTest {
protected:
    // Returns a copy of the first entry with this name. A missing name records a failure but does
    // not stop the test, which goes on with an empty entry.
    static Canvas::DrawnGraphic drawnNamed(const Canvas& canvas, const std::string& name) {
        for (const auto& drawn : canvas.graphicsInDrawOrder()) {
            if (drawn.graphic->gameObject().name() == name) return drawn;
        }
        ADD_FAILURE() << name << " is not drawn";
        return {};
    }
    static void expectClip(const Canvas::DrawnGraphic& drawn, Vector2 min, Vector2 max) {
        // A failure here leaves this helper only; the calling test goes on.
        ASSERT_TRUE(drawn.clipped);
        EXPECT_NEAR(drawn.clipMin.x, min.x, 1e-3f);
        EXPECT_NEAR(drawn.clipMin.y, min.y, 1e-3f);
        EXPECT_NEAR(drawn.clipMax.x, max.x, 1e-3f);
        EXPECT_NEAR(drawn.clipMax.y, max.y, 1e-3f);
    }
};

// A viewport (340..740 x 760..1160 on the screen) holding a smaller mask that pokes out of its
// right edge, one wholly outside it, and a canvas of its own that sorts apart.
TEST_F(DrawnGraphics, CarryTheirGroupsAlphaAndWhatTheMasksAboveThemLeave) {
    auto& root = canvas();
    auto& viewport = box(root.gameObject(), "viewport", {540, 960}, {400, 400});
    viewport.gameObject().addComponent<engine::RectMask>();
    viewport.gameObject().addComponent<engine::CanvasGroup>().setAlpha(0.5f);
    // Centred at (640, 1010) on the screen, so it spans 440..840 x 960..1060, and the viewport
    // cuts its right end at 740.
    auto& strip = box(viewport.gameObject(), "strip", {300, 250}, {400, 100});
    strip.gameObject().addComponent<engine::RectMask>();
    strip.gameObject().addComponent<engine::CanvasGroup>().setAlpha(0.5f);
    panel(strip.gameObject(), "inStrip", {200, 50}, {1000, 1000});
    // Spans -10..90 in x, left of the viewport's 340, so the intersection has its minimum (340)
    // above its maximum (90).
    auto& outside = box(viewport.gameObject(), "outside", {-300, 200}, {100, 100});
    outside.gameObject().addComponent<engine::RectMask>();
    panel(outside.gameObject(), "inOutside", {50, 50}, {10, 10});
    auto& holder = box(viewport.gameObject(), "holder", {200, 200}, {100, 100});
    auto& nested = holder.gameObject().addComponent<Canvas>();
    nested.setOverrideSorting(true);
    nested.setSortingOrder(5);
    holder.gameObject().addComponent<engine::CanvasGroup>().setIgnoreParentGroups(true);
    panel(holder.gameObject(), "inNested", {50, 50}, {1000, 1000});
    panel(root.gameObject(), "free", {100, 100}, {50, 50});
    step();

    const auto inStrip = drawnNamed(root, "inStrip");
    EXPECT_FLOAT_EQ(inStrip.groupAlpha, 0.25f);
    expectClip(inStrip, {440, 960}, {740, 1060});

    const auto inOutside = drawnNamed(root, "inOutside");
    ASSERT_TRUE(inOutside.clipped);
    EXPECT_GT(inOutside.clipMin.x, inOutside.clipMax.x) << "masks that do not overlap leave nothing";

    const auto inNested = drawnNamed(nested, "inNested");
    EXPECT_FLOAT_EQ(inNested.groupAlpha, 1.0f);
    expectClip(inNested, {340, 760}, {740, 1160});

    const auto free = drawnNamed(root, "free");
    EXPECT_FALSE(free.clipped);
    EXPECT_FLOAT_EQ(free.groupAlpha, 1.0f);
}

}  // namespace
