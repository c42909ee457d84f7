/*
 * Builds screens from JSON documents, steps the engine once and checks what the components then
 * report. One document, kScreen, serves two tests: the first reads geometry, text, image, material
 * and button state from the objects built, and the second saves them, builds a copy from the save
 * and compares the two. The third test feeds in out-of-range values. Each instantiation is
 * followed by a step before results are read, and the material that kScreen names must be in the
 * content folder before the screen is built.
 */
#include <gtest/gtest.h>

#include "engine/data/object_document.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/child_named.h"
#include "support/content_folder.h"
#include "ui_fixture.h"

namespace {

using engine::Json;
using engine::RectTransform;

// A loading screen as an editor would save it: a canvas with a group, a slider with its fill, a
// label, a dissolving image with a material and a row of two buttons.
const char* kScreen = R"({
  "name": "LoadingCanvas",
  "components": [
    {"type": "RectTransform"},
    {"type": "Canvas", "fields": {"sortingOrder": 20}},
    {"type": "CanvasGroup", "fields": {"alpha": 0.5}}
  ],
  "children": [
    {"name": "Progress",
     "components": [
       {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 0},
                                            "sizeDelta": {"x": -80, "y": 40}, "anchoredPosition": {"x": 0, "y": 200}}},
       {"type": "Image"},
       {"type": "Slider", "fields": {"value": 0.5, "fillRect": "Progress/Fill#RectTransform"}}],
     "children": [
       {"name": "Fill", "components": [
         {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 1},
                                              "sizeDelta": {"x": 0, "y": 0}}},
         {"type": "Image", "fields": {"color": {"r": 0, "g": 1, "b": 0, "a": 1}, "raycastTarget": false}}]}]},
    {"name": "Percent", "components": [
       {"type": "RectTransform", "fields": {"sizeDelta": {"x": 300, "y": 60}}},
       {"type": "Text", "fields": {"text": "<color=#FFFF00>45.0</color>%", "fontSize": 48, "alignment": 4}}]},
    {"name": "Mask", "components": [
       {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
                                            "sizeDelta": {"x": 0, "y": 0}}},
       {"type": "Image", "fields": {"type": 3, "fillMethod": 4, "fillAmount": 0.25, "material": "Materials/Dissolve"}}]},
    {"name": "Buttons", "components": [
       {"type": "RectTransform", "fields": {"sizeDelta": {"x": 400, "y": 100}}},
       {"type": "HorizontalLayoutGroup", "fields": {"spacing": 20, "padding": {"left": 10, "right": 10, "top": 0, "bottom": 0}}}],
     "children": [
       {"name": "Retry", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
       {"name": "Quit", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button", "fields": {"interactable": false}}]}]}
  ]
})";

class ScreenDocuments : public ui_testing::UiTest {
protected:
    void SetUp() override {
        // The base set-up comes first because e() is used below to reach the engine's resources.
        UiTest::SetUp();
        // The Mask image refers to its material by this same path, without an extension. The
        // _Value of 0 is the baseline that the copy test compares against.
        content.write("Materials/Dissolve", R"({"shader": "UI/Dissolve", "floats": {"_Value": 0}})");
        e().resources().setRoot(content.root());
    }
    // A member rather than a local of SetUp, so that it lives on while the test body builds
    // screens from it.
    testing_support::ContentFolder content;
};

TEST_F(ScreenDocuments, BuildAWorkingScreen) {
    auto& screen = engine::ObjectDocument::instantiate(Json::parse(kScreen));
    step();
    auto& canvas = *screen.getComponent<engine::Canvas>();
    EXPECT_EQ(canvas.sortingOrder(), 20);
    // The document gives the root's RectTransform no size; it is the canvas that makes it fill the
    // 1080 x 1920 screen.
    EXPECT_EQ(RectTransform::of(screen).size(), (engine::Vector2{1080, 1920}));

    auto& progress = testing_support::child(screen, "Progress");
    auto& slider = *progress.getComponent<engine::Slider>();
    // The document holds this reference as the path "Progress/Fill#RectTransform". The assertion
    // stops the test here if it was not resolved, since the next line dereferences it.
    ASSERT_TRUE(slider.fillRect);
    // Fill is saved with both x anchors at 0 and no width, so a width of 500 shows that the slider
    // applied its value of 0.5 to the fill.
    EXPECT_NEAR(slider.fillRect->screenRect().width, 500, 1e-3f);  // half of 1000
    // Anchors across the full width with a sizeDelta of -80 give 1080 - 80 = 1000, centred, so x
    // starts at 40. The height of 40 is centred on y = 200, so y starts at 180.
    EXPECT_EQ(RectTransform::of(progress).screenRect(), (engine::Rect{40, 180, 1000, 40}));

    auto& label = *testing_support::child(screen, "Percent").getComponent<engine::Text>();
    // The colour tags are markup and do not count as plain text.
    EXPECT_EQ(label.plainText(), "45.0%");
    EXPECT_EQ(label.alignment(), engine::Alignment::MiddleCenter);
    // The label sets no alpha itself; the 0.5 comes down from the CanvasGroup on the root.
    EXPECT_EQ(label.effectiveAlpha(), 0.5f);

    auto& mask = *testing_support::child(screen, "Mask").getComponent<engine::Image>();
    EXPECT_EQ(mask.type(), engine::ImageType::Filled);
    EXPECT_EQ(mask.fillAmount(), 0.25f);
    ASSERT_NE(mask.material(), nullptr);
    EXPECT_EQ(mask.material()->shader(), "UI/Dissolve");
    // A copy of its own: the shared material is left alone.
    auto shared = mask.material();
    // The copy has to be installed before the float is set, because material() hands out whatever
    // the image holds at that moment.
    mask.setMaterial(shared->copy());
    mask.material()->setFloat("_Value", 0.75f);
    EXPECT_EQ(mask.material()->getFloat("_Value"), 0.75f);
    EXPECT_EQ(shared->getFloat("_Value"), 0.0f);

    auto& buttons = testing_support::child(screen, "Buttons");
    auto& retry = testing_support::child(buttons, "Retry");
    // The row is 400 x 100 about the screen's centre (540, 960), so it starts at (340, 910).
    // Padding of 10 on the left puts Retry at x = 350, and 400 - 20 padding - 20 spacing leaves
    // 360, or 180 for each button.
    EXPECT_EQ(RectTransform::of(retry).screenRect(), (engine::Rect{350, 910, 180, 100}));
    int clicks = 0;
    retry.getComponent<engine::Button>()->onClick().addListener(engine::Delegate<void()>::callable(&clicks, [&] { ++clicks; }));
    // The centre of Retry: 350 + 90 and 910 + 50. The Mask image stretches over this point too,
    // but Buttons comes after it among the children and takes the tap.
    pointer().tap({440, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(testing_support::child(buttons, "Quit").getComponent<engine::Button>()->interactable());
}

TEST_F(ScreenDocuments, SaveAndLoadBackTheSameScreen) {
    auto& screen = engine::ObjectDocument::instantiate(Json::parse(kScreen));
    step();
    // Saved after the step, so the document holds the values the engine arrived at. The copy is
    // stepped before it is saved in turn, which puts both on the same footing.
    const Json saved = engine::ObjectDocument::serialize(screen);
    auto& copy = engine::ObjectDocument::instantiate(saved);
    step();
    // Only the children are compared; the root's own name and components are outside this check.
    EXPECT_EQ(engine::ObjectDocument::serialize(copy)["children"], saved["children"]);
    auto& slider = *testing_support::child(copy, "Progress").getComponent<engine::Slider>();
    ASSERT_TRUE(slider.fillRect);
    // Both screens are alive with the same object names, so the addresses are compared: the copy's
    // slider must point at the copy's own Fill, not at the original's.
    EXPECT_EQ(&slider.fillRect->gameObject(), &testing_support::child(testing_support::child(copy, "Progress"), "Fill"));
}

TEST_F(ScreenDocuments, BadValuesAreLoggedAndRepaired) {
    auto& object = engine::ObjectDocument::instantiate(Json::parse(R"({
      "name": "Bad", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "fields": {"scaleFactor": -2}},
        {"type": "Image", "fields": {"fillAmount": 7}}]})"));
    step();
    // A scale factor of -2 falls back to 1, while the fill amount of 7 is cut to the upper end of
    // its range.
    EXPECT_EQ(object.getComponent<engine::Canvas>()->scaleFactor(), 1.0f);
    EXPECT_EQ(object.getComponent<engine::Image>()->fillAmount(), 1.0f);
    // Only the scale factor's error is looked for; the test makes no demand of a log entry for the
    // fill amount.
    EXPECT_GE(engine::Log::count(engine::LogLevel::Error, "scale factor"), 1u);
}

}  // namespace
