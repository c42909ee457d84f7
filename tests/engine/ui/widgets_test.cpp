/*
 * Drives sliders and scroll views both through their setters and through a simulated pointer, then
 * checks values, events and positions on screen. Each fixture builds its widget at fixed
 * coordinates on a 1080 x 1920 canvas, and the expected numbers follow from that geometry. The
 * scroll tests that need an exact resting place turn inertia off, so that the content stays where
 * the drag left it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/signals/delegate.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "ui_fixture.h"

namespace {

using engine::RectTransform;
using engine::ScrollRect;
using engine::Slider;
using engine::Vector2;

class Sliders : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto& root = canvas();
        auto& track = panel(root.gameObject(), "slider", {540, 960}, {400, 40});
        slider = &track.gameObject().addComponent<Slider>();
        auto& fill = RectTransform::create("fill", &track.gameObject());
        // The fill starts with no width at the track's left edge. The slider widens it by moving
        // the right anchor, which is why sizeDelta stays zero.
        fill.setAnchors({0, 0}, {0, 1});
        fill.setSizeDelta({0, 0});
        slider->fillRect = fill;
        // Attached last, so nothing that happens while the slider is being set up lands in
        // `heard`.
        slider->onValueChanged().addListener(engine::Delegate<void(float)>::callable(&heard, [this](float v) { heard.push_back(v); }));
    }
    Slider* slider = nullptr;
    std::vector<float> heard;
};

TEST_F(Sliders, ValuesStayInRangeAndListenersHearEachChange) {
    slider->setMaxValue(10);
    slider->setValue(4.4f);
    slider->setValue(4.4f);  // no change, nothing heard
    // Cut to the maximum of 10, and listeners hear the 10 rather than the 25.
    slider->setValue(25);
    // Changes the value silently. As 2 is already whole, switching to whole numbers next has
    // nothing to round, and the next value heard is 6.6 rounded to 7.
    slider->setValueWithoutNotify(2);
    slider->setWholeNumbers(true);
    slider->setValue(6.6f);
    EXPECT_EQ(heard, (std::vector<float>{4.4f, 10.0f, 7.0f}));
    EXPECT_EQ(slider->value(), 7.0f);
    EXPECT_NEAR(slider->normalizedValue(), 0.7f, 1e-6f);
    // The fill spans the value's fraction of the track.
    EXPECT_NEAR(slider->fillRect->screenRect().width, 280, 1e-3f);
}

TEST_F(Sliders, PressAndDragSetTheValueUnderThePointer) {
    // The track covers x 340 to 740, so (440 - 340) / 400 = 0.25. The press alone sets the value,
    // before a drag begins.
    pointer().press({440, 960});  // a quarter along
    EXPECT_NEAR(slider->value(), 0.25f, 1e-5f);
    // The drag goes on outside the track, which ends at 740, and the value stops at its maximum.
    pointer().moveTo({900, 960}, 2);  // past the end
    EXPECT_EQ(slider->value(), 1.0f);
    pointer().release();
    slider->setInteractable(false);
    // The middle of the track, which would give 0.5 if the slider still reacted.
    pointer().tap({540, 960});
    EXPECT_EQ(slider->value(), 1.0f);
}

// The viewport covers y 760 to 1160 on screen. The content can travel 1200 - 400 = 800, so
// contentY() is 0 with the top showing and 800 with the bottom showing.
class ScrollViews : public ui_testing::UiTest {
protected:
    // A 400 x 400 viewport over a 400 x 1200 column, its top at the viewport's top.
    void SetUp() override {
        UiTest::SetUp();
        auto& root = canvas();
        auto& view = panel(root.gameObject(), "view", {540, 960}, {400, 400});
        view.gameObject().addComponent<engine::RectMask>();
        scroll = &view.gameObject().addComponent<ScrollRect>();
        auto& content = RectTransform::create("content", &view.gameObject());
        content.setAnchors({0, 1}, {1, 1});
        // A pivot on the top edge, together with anchors at the viewport's top, makes the anchored
        // y the distance scrolled.
        content.setPivot({0.5f, 1});
        content.setSizeDelta({0, 1200});
        content.setAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->horizontal = false;
        bar = &panel(root.gameObject(), "bar", {800, 960}, {20, 400}).gameObject().addComponent<engine::Scrollbar>();
        // Bottom to top, so that the bar's value runs the same way as the normalised position: 1
        // at the top, 0 at the bottom.
        bar->setDirection(engine::SlideDirection::BottomToTop);
        scroll->verticalScrollbar = *bar;
        // One frame, so that the bar has taken its size and value from the content before a test
        // reads them.
        step();
    }
    float contentY() const { return scroll->content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    engine::Scrollbar* bar = nullptr;
};

TEST_F(ScrollViews, PositionIsNormalisedFromTheBottomAndScrollbarsFollowBothWays) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f);  // at the top
    EXPECT_NEAR(bar->size(), 1.0f / 3.0f, 1e-5f);
    scroll->setVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(contentY(), 800, 1e-3f);
    EXPECT_NEAR(bar->value(), 0.0f, 1e-5f);
    // The other direction: the bar moves the content. Half of the 800 travel is 400.
    bar->setValue(0.5f);
    step();
    EXPECT_NEAR(contentY(), 400, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);
}

TEST_F(ScrollViews, ClampedDragStopsAtTheEdgesAndTheContentGetsNoClicks) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    ui_testing::Journal journal;
    // The content's bottom edge is at 1160 - 1200 = -40 on screen, so this item covers y 760 to
    // 1160 and fills the viewport at the start.
    auto& item = panel(scroll->content->gameObject(), "item", {200, 1000}, {400, 400});
    // The item takes no drag events, so the drag goes to the scroll view around it. It still hears
    // the press and the release, but a press that became a drag is no click.
    item.gameObject().addComponent<ui_testing::PointerRecorder>(
        journal, "item", engine::PointerEventType::Down | engine::PointerEventType::Up | engine::PointerEventType::Click);
    pointer().drag({540, 900}, {540, 1200}, 5);  // up by 300
    EXPECT_NEAR(contentY(), 300, 1e-3f);
    EXPECT_EQ(journal, (ui_testing::Journal{"item.down", "item.up"}));
    // 300 + 1000 would be 1300, which is held at 800. The drag after it goes down by 900 and is
    // held at 0 in the same way.
    pointer().drag({540, 900}, {540, 1900}, 5);  // far past the bottom
    EXPECT_NEAR(contentY(), 800, 1e-3f);
    pointer().drag({540, 1000}, {540, 100}, 5);
    EXPECT_NEAR(contentY(), 0, 1e-3f);
}

TEST_F(ScrollViews, ElasticContentStretchesPastTheEdgeAndSpringsBack) {
    // Without inertia, the way back after the release is the work of the spring alone. The
    // movement type is left as it is by default.
    scroll->inertia = false;
    pointer().press({540, 960});
    pointer().moveTo({540, 560}, 4);  // pulls the top down by 400
    const float stretched = contentY();
    EXPECT_LT(stretched, 0.0f);
    EXPECT_GT(stretched, -400.0f);  // less than the pointer moved
    pointer().release();
    pointer().wait(120);
    // The spring closes in on the edge gradually, hence the wide tolerance.
    EXPECT_NEAR(contentY(), 0.0f, 0.5f);
}

TEST_F(ScrollViews, InertiaCarriesTheContentOnAfterRelease) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    pointer().press({540, 800});
    pointer().moveTo({540, 1000}, 4);
    const float atRelease = contentY();
    // Released while still moving, after 200 units in 4 steps. The content has to travel on, yet
    // the clamp still holds it to the 800 at the bottom.
    pointer().release();
    pointer().wait(10);
    EXPECT_GT(contentY(), atRelease);
    EXPECT_LE(contentY(), 800.0f + 1e-3f);
}

}  // namespace
