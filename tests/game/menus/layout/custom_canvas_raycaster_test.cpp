#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_fixture.h"
#include "game/menus/layout/custom_canvas_raycaster.h"

namespace {

using engine::PointerEventType;
using hexring::CustomCanvasRaycaster;
using ui_testing::Journal;
using ui_testing::PointerRecorder;

// A menu with two panels stacked at the screen's centre, inside a holder that takes presses and
// clicks but is not hit itself, and a tutorial overlay over all of it that passes input through.
class PassThrough : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto& menu = canvas("menu", 10);
        auto& holder = box(menu.gameObject(), "holder", {540, 960}, {600, 600}).gameObject();
        holder.addComponent<PointerRecorder>(journal, "holder", PointerEventType::Down | PointerEventType::Click);
        auto& back = panel(holder, "back", {300, 300}, {500, 500}).gameObject();
        back.addComponent<PointerRecorder>(journal, "back", ui_testing::allPointerEvents);
        auto& front = panel(holder, "front", {300, 300}, {200, 200}).gameObject();
        front.addComponent<PointerRecorder>(journal, "front", ui_testing::allPointerEvents);
        // Hit, but with no handler at all: passed by.
        panel(front, "label", {100, 100}, {100, 100});

        auto& tutorial = canvas("tutorial", 90);
        overlay = &addOverlay(tutorial, "overlay");
    }

    CustomCanvasRaycaster& addOverlay(engine::Canvas& over, const std::string& name) {
        auto& object = panel(over.gameObject(), name, {540, 960}, {1080, 1920}).gameObject();
        object.addComponent<PointerRecorder>(journal, name, ui_testing::allPointerEvents);
        return object.addComponent<CustomCanvasRaycaster>();
    }

    CustomCanvasRaycaster* overlay = nullptr;
};

TEST_F(PassThrough, EveryElementUnderThePointerTakesTheEventThroughItsOwnHandler) {
    pointer().tap({540, 960});
    // Topmost first; the overlay's own handlers run beside the pass, the holder above is not asked.
    EXPECT_EQ(journal, (Journal{"overlay.down", "front.down", "back.down", "overlay.up", "front.up", "back.up", "overlay.click",
                                "front.click", "back.click"}));

    journal.clear();
    pointer().tap({540, 1200});  // the back panel only
    EXPECT_EQ(journal, (Journal{"overlay.down", "back.down", "overlay.up", "back.up", "overlay.click", "back.click"}));
}

TEST_F(PassThrough, ADragPassesItsMovesButNotItsStartAndEnd) {
    pointer().press({540, 960});
    pointer().moveTo({560, 990}, 2);
    pointer().release();
    EXPECT_EQ(journal, (Journal{"overlay.down", "front.down", "back.down", "overlay.beginDrag", "overlay.drag", "front.drag",
                                "back.drag", "overlay.drag", "front.drag", "back.drag", "overlay.up", "front.up", "back.up",
                                "overlay.endDrag"}));
}

TEST_F(PassThrough, ADisabledOverlaySwallowsEveryEvent) {
    overlay->disable = true;
    pointer().tap({540, 960});
    pointer().drag({540, 960}, {700, 1100});
    EXPECT_EQ(journal, (Journal{"overlay.down", "overlay.up", "overlay.click", "overlay.down", "overlay.beginDrag", "overlay.drag",
                                "overlay.drag", "overlay.drag", "overlay.drag", "overlay.drag", "overlay.up", "overlay.endDrag"}));

    overlay->disable = false;
    journal.clear();
    pointer().tap({540, 1200});
    EXPECT_EQ(journal, (Journal{"overlay.down", "back.down", "overlay.up", "back.up", "overlay.click", "back.click"}));
}

TEST_F(PassThrough, StackedOverlaysPassNothingToEachOther) {
    // A second overlay below the first: skipped by the pass, and it passes nothing on again.
    addOverlay(canvas("dialog", 50), "lower");
    pointer().tap({540, 1200});
    EXPECT_EQ(journal, (Journal{"overlay.down", "back.down", "overlay.up", "back.up", "overlay.click", "back.click"}));
}

}  // namespace
