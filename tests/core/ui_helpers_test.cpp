/*
 * Checks the UI helpers against a running engine: showing and hiding a group, tweening widget
 * values, and the scroll offset that brings a child into view. The fixture makes a new canvas for
 * each test and element() hangs widgets under it, so they start with default values unless a test
 * sets them. Time moves through step(), so a tween's progress follows from the number of frames
 * stepped.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/e_helper.h"
#include "core/e_utilities.h"
#include "core/scroll_rect_extensions.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Tweens;
using kelvaro::EHelper;
using kelvaro::EUtilities;

class UiHelpers : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = &engine::Canvas::create("canvas");
    }
    engine::GameObject& element(const std::string& name) {
        return RectTransform::create(name, &canvas->gameObject()).gameObject();
    }
    engine::Canvas* canvas = nullptr;
};

TEST_F(UiHelpers, ToggleCgShowsOrHidesAGroupFromSightAndPointers) {
    auto& popup = element("popup");
    popup.addComponent<engine::Image>();
    auto& group = popup.addComponent<engine::CanvasGroup>();
    // Hiding must take the image out of raycasts as well as out of sight. The same point is tested
    // again after showing, so the empty result cannot come from missing the popup.
    EHelper::ToggleCg(group, false);
    EXPECT_EQ(group.alpha(), 0.0f);
    EXPECT_FALSE(group.interactable());
    EXPECT_TRUE(engine::EventSystem::current().raycastAll({540, 960}).empty());
    EHelper::ToggleCg(group, true);
    EXPECT_EQ(group.alpha(), 1.0f);
    EXPECT_TRUE(group.interactable());
    EXPECT_TRUE(group.blocksRaycasts());
    EXPECT_EQ(engine::EventSystem::current().raycastAll({540, 960}).size(), 1u);
}

TEST_F(UiHelpers, TweenFactoriesMoveTheirWidgetsValuesToTheEnd) {
    auto& label = element("label").addComponent<engine::Text>();
    label.setText("Go");
    auto& slider = element("slider").addComponent<engine::Slider>();
    auto& bar = element("bar").addComponent<engine::Scrollbar>();
    auto& fill = element("fill").addComponent<engine::Image>();
    // Starts the fill at 0 so that half of a linear tween to 1 reads 0.5.
    fill.setFillAmount(0.0f);
    auto& colour = element("colour").addComponent<engine::Text>();
    // Fade and text run together on one label. Where a middle value is checked the ease is set to
    // linear; the other tweens are checked just at their end.
    EUtilities::TweenFade(label, 0.0f, 0.5f).setEase(engine::Ease::Linear);
    EUtilities::TweenText(label, "Go now", 0.5f);
    EUtilities::TweenValue(slider, 0.8f, 0.5f).setEase(engine::Ease::Linear);
    EUtilities::TweenScrollValue(bar, 1.0f, 0.5f);
    EUtilities::TweenFillAmount(fill, 1.0f, 0.5f).setEase(engine::Ease::Linear);
    EUtilities::TweenColor(colour, Color::red(), 0.5f);
    step(15);  // half way
    EXPECT_NEAR(label.alpha(), 0.5f, 0.02f);
    EXPECT_NEAR(slider.value(), 0.4f, 0.02f);
    EXPECT_NEAR(fill.fillAmount(), 0.5f, 0.02f);
    step(15);
    // Compared exactly: a finished tween must land on its target, not near it.
    EXPECT_EQ(label.alpha(), 0.0f);
    EXPECT_EQ(label.text(), "Go now");
    EXPECT_EQ(slider.value(), 0.8f);
    EXPECT_EQ(bar.value(), 1.0f);
    EXPECT_EQ(fill.fillAmount(), 1.0f);
    EXPECT_EQ(colour.color(), Color::red());
}

TEST_F(UiHelpers, TweensAreFoundByTheirWidgetAndDieWithIt) {
    auto& slider = element("slider").addComponent<engine::Slider>();
    auto& fill = element("fill").addComponent<engine::Image>();
    EUtilities::TweenValue(slider, 1.0f, 1.0f);
    EUtilities::TweenFillAmount(fill, 0.0f, 1.0f);
    step();
    EXPECT_TRUE(Tweens::isTweeningTarget(slider));
    // killTarget returns how many tweens it ended, here the slider's one.
    EXPECT_EQ(Tweens::killTarget(slider), 1);
    EXPECT_FALSE(Tweens::isTweeningTarget(slider));
    // The fill's tween has nearly its whole second left, so a count of 0 after three frames comes
    // from the widget's destruction, not from reaching the end.
    e().destroy(fill.gameObject());
    step(3);
    EXPECT_EQ(Tweens::count(), 0);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception), 0u);
}

TEST_F(UiHelpers, SnapPositionBringsAChildToTheViewportOrigin) {
    auto& view = element("view");
    view.transform().setLocalPosition({10, 20, 0});
    auto& scroll = view.addComponent<engine::ScrollRect>();
    auto& viewport = RectTransform::create("viewport", &view);
    viewport.gameObject().transform().setLocalPosition({5, -5, 0});
    scroll.viewport = viewport;
    auto& content = RectTransform::create("content", &viewport.gameObject());
    auto& child = RectTransform::create("child", &content.gameObject());
    child.gameObject().transform().setLocalPosition({100, -300, 0});
    // The result is minus the viewport's and the child's local positions, minus the offset: x is
    // -(5 + 100) - 1 = -106 and y is -(-5 - 300) - 2 = 303. The view's own {10, 20} does not enter
    // it.
    EXPECT_EQ(kelvaro::ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(scroll, child, {1, 2}),
              (engine::Vector2{-106, 303}));
}

}  // namespace
