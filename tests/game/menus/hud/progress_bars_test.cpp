#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/object_document.h"
#include "engine/rendering/material.h"
#include "engine/rendering/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/menus/hud/logged.h"
#include "game/menus/hud/progress_bar_controller.h"
#include "game/menus/hud/queued_progress_bar_anim.h"
#include "support/child_named.h"
#include "support/engine_fixture.h"

namespace {

using hexring::ProgressBarController;
using hexring::QueuedProgressBarAnim;
using testing_support::child;

const char* kQueuedBar = R"({"name": "Bar",
  "components": [{"type": "QueuedProgressBarAnim", "fields": {"fillRenderer": "Fill#SpriteRenderer", "tmpText": "Label#Text"}}],
  "children": [
    {"name": "Fill", "components": [{"type": "SpriteRenderer", "fields": {"color": {"r": 0.5, "g": 0.25, "b": 1, "a": 1},
                                                                           "materials": [{"shader": "Sprite"}]}}]},
    {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";

class QueuedBar : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = &engine::ObjectDocument::instantiate(engine::Json::parse(kQueuedBar));
        bar = object->getComponent<QueuedProgressBarAnim>();
    }
    engine::SpriteRenderer& fill() { return *child(*object, "Fill").getComponent<engine::SpriteRenderer>(); }
    float shownFill() { return fill().material()->getFloat(QueuedProgressBarAnim::FillProperty); }
    const std::string& label() { return child(*object, "Label").getComponent<engine::Text>()->text(); }

    // Frames of an eighth of a second (exact in binary, so the steps add up exactly): what the bar
    // and its text show after each.
    struct Shown {
        float fill;
        std::string text;
    };
    std::vector<Shown> run(int frames) {
        std::vector<Shown> out;
        for (int i = 0; i < frames; ++i) {
            step(1, 0.125);
            out.push_back({shownFill(), label()});
        }
        return out;
    }

    engine::GameObject* object = nullptr;
    QueuedProgressBarAnim* bar = nullptr;
};

// From 0: up to 0.5 in half a second showing A, then on to the end, round to 0 and up to 0.2
// showing B; then the bar rests and switches itself off.
TEST_F(QueuedBar, AFillBelowTheCurrentOneRunsOnRoundTheBar) {
    step();
    EXPECT_FALSE(bar->enabled()) << "an empty queue switches the bar off";
    bar->QueueFill(0.5f, "A");
    bar->QueueFill(0.2f, "B");
    EXPECT_TRUE(bar->enabled());
    const std::vector<Shown> shown = run(12);
    const std::vector<float> want{0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 0.0f, 0.125f, 0.2f, 0.2f, 0.2f};
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(shown[i].fill, want[i]);
        EXPECT_EQ(shown[i].text, i < 4 ? "A" : "B");
    }
    EXPECT_FALSE(bar->enabled());
    EXPECT_EQ(bar->QueuedCount(), 0u);
    const engine::Color colour = fill().material()->getColor(QueuedProgressBarAnim::FillColorProperty);
    EXPECT_EQ(colour, fill().color);
}

// A ratio outside 0..1 is never met on the way round: it is held to the nearest end, so the
// queue moves on.
TEST_F(QueuedBar, RatiosOutsideTheBarAreHeldToItsEnds) {
    bar->QueueFill(-0.5f, "low");
    bar->QueueFill(1.5f, "high");
    bar->QueueFill(0.3f, "after");
    run(20);
    EXPECT_EQ(bar->QueuedCount(), 0u);
    EXPECT_NEAR(bar->CurrentRatio(), 0.3f, 1e-4f);
    EXPECT_EQ(label(), "after");
    EXPECT_FALSE(hud_testing::loggedAnError());
}

const char* kCountedBar = R"({"name": "Bar", "components": [{"type": "RectTransform"},
    {"type": "ProgressBarController", "fields": {"slider": "Slider#Slider", "txtValue": "Value#Text"}}],
  "children": [{"name": "Slider", "components": [{"type": "RectTransform"}, {"type": "Slider"}]},
               {"name": "Value", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";

using CountedBar = testing_support::EngineFixture;

// The bar writes "value/maximum" after every change, the maximum set before the value.
TEST_F(CountedBar, EveryChangeRewritesTheValueAndMaximum) {
    engine::GameObject& object = engine::ObjectDocument::instantiate(engine::Json::parse(kCountedBar));
    auto& bar = *object.getComponent<ProgressBarController>();
    const auto& text = child(object, "Value").getComponent<engine::Text>()->text();
    const auto& slider = *child(object, "Slider").getComponent<engine::Slider>();
    bar.Close();
    EXPECT_FALSE(object.activeSelf());

    bar.Init(7, 20);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(text, "7/20");
    EXPECT_FLOAT_EQ(slider.value(), 7.0f);
    bar.AddValue(2.5f);
    EXPECT_EQ(text, "9.5/20");
    bar.SetMaxValue(8);
    EXPECT_EQ(text, "8/8") << "the slider holds its value to the new maximum";
    bar.SetValue(3);
    EXPECT_EQ(text, "3/8");
}

}  // namespace
