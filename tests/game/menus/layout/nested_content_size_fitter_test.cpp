/*
 * Checks a fitter that sizes its own rectangle from the layout sizes of another one, the
 * reference. The fixture puts the two side by side under one canvas; tests change the modes or the
 * reference, run a frame with step and read the resulting size and the properties marked as
 * driven. A size change on a fitted axis of the reference is noticed in the late step and laid out
 * before that frame ends, which a small probe component confirms by recording the layout queue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/json_reader.h"
#include "engine/data/object_document.h"
#include "engine/ui/driven_properties.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fixture.h"
#include "game/menus/layout/fit_mode.h"
#include "game/menus/layout/nested_content_size_fitter.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using hexring::FitMode;
using hexring::NestedContentSizeFitter;

// Notes how many rectangles wait for layout when the late step reaches it.
class PendingLayoutProbe : public engine::Component {
public:
    // One entry for each late step since the vector was last cleared, so a test that steps once
    // expects exactly one value.
    std::vector<int> pending;

protected:
    void lateUpdate() override { pending.push_back(engine::LayoutRebuilder::pendingCount()); }
};

// The reference starts at 120 x 60 and the fitted frame at 10 x 10, so a frame still measuring 10
// on an axis shows that the fitter left it alone.
class NestedFitter : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto& root = canvas();
        reference = &RectTransform::create("reference", &root.gameObject());
        reference->setSizeDelta({120, 60});
        element = &reference->gameObject().addComponent<engine::LayoutElement>();
        // A sibling of the reference, not its parent: the fitter takes its size from the object it
        // is pointed at, not from its own children.
        own = &RectTransform::create("frame", &root.gameObject());
        own->setSizeDelta({10, 10});
        fitter = &own->gameObject().addComponent<NestedContentSizeFitter>();
        fitter->m_ReferenceTransform = engine::Ref<RectTransform>(*reference);
    }

    RectTransform* reference = nullptr;
    engine::LayoutElement* element = nullptr;
    RectTransform* own = nullptr;
    NestedContentSizeFitter* fitter = nullptr;
};

// The same table runs once for each axis. Plain PreferredSize ignores both limit and allowance, so
// 300 stays 300. The limited mode caps first and adds the allowance afterwards: 150 gives 170,
// while 200 and 300 both give 200 + 20 = 220.
TEST_F(NestedFitter, SizesEachAxisByItsMode) {
    struct Case {
        FitMode mode;
        float preferred;
        float expected;
    };
    // Minimum 40 on both axes; limit 200 and allowance 20 on both.
    const std::vector<Case> cases{{FitMode::Unconstrained, 150, 10},       {FitMode::MinSize, 150, 40},
                                  {FitMode::PreferredSize, 150, 150},      {FitMode::PreferredSize, 300, 300},
                                  {FitMode::LimitedPreferredSize, 150, 170}, {FitMode::LimitedPreferredSize, 300, 220},
                                  {FitMode::LimitedPreferredSize, 200, 220}};
    fitter->m_HorizontalAllowance = fitter->m_VerticalAllowance = 20;
    element->setMinWidth(40);
    element->setMinHeight(40);
    for (const int axis : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("axis " + std::to_string(axis) + ", mode " + std::to_string(static_cast<int>(c.mode)) + ", preferred " +
                         std::to_string(c.preferred));
            // Both axes are released before the size is put back to 10, so that the mode left by
            // the previous case, or by the previous axis, can't carry over into this one.
            fitter->setHorizontalFit(FitMode::Unconstrained);
            fitter->setVerticalFit(FitMode::Unconstrained);
            own->setSizeDelta({10, 10});
            // Both axes get the preferred size even though one is fitted, so the other staying at
            // 10 is due to its mode and not to a lack of anything to fit.
            element->setPreferredWidth(c.preferred);
            element->setPreferredHeight(c.preferred);
            if (axis == 0) fitter->setHorizontalFit(c.mode);
            else fitter->setVerticalFit(c.mode);
            step();
            const Vector2 size = own->size();
            EXPECT_FLOAT_EQ(axis == 0 ? size.x : size.y, c.expected);
            EXPECT_FLOAT_EQ(axis == 0 ? size.y : size.x, 10.0f);  // the other axis is left alone
            // Only the fitted axis may be claimed as driven, and an unconstrained fitter must
            // claim nothing.
            const unsigned driven = c.mode == FitMode::Unconstrained
                                        ? engine::DrivenProperties::None
                                        : (axis == 0 ? engine::DrivenProperties::SizeDeltaX : engine::DrivenProperties::SizeDeltaY);
            EXPECT_EQ(own->drivenProperties(), driven);
        }
    }
}

TEST_F(NestedFitter, FollowsAReferenceResizedOnAFittedAxisWithinTheSameFrame) {
    fitter->setHorizontalFit(FitMode::PreferredSize);
    element->setPreferredWidth(150);
    element->setPreferredHeight(90);
    step();
    // 150 is the preferred width; the reference's rectangle is only 120 wide.
    EXPECT_FLOAT_EQ(own->size().x, 150);
    // Added once the first layout has settled, and after the fitter on the same object. The quiet
    // step that follows gives the baseline: with nothing changed, nothing is queued.
    auto& probe = own->gameObject().addComponent<PendingLayoutProbe>();
    step();
    EXPECT_EQ(probe.pending, std::vector<int>{0});

    // A preferred size alone is not seen: the fitter watches the reference's rectangle.
    element->setPreferredWidth(180);
    step();
    EXPECT_FLOAT_EQ(own->size().x, 150);

    // Resized across: seen in the late step, laid out that frame.
    reference->setSizeDelta({180, 60});
    // Drops the earlier readings, so the comparison below sees this frame's value alone.
    probe.pending.clear();
    step();
    EXPECT_EQ(probe.pending, std::vector<int>{1});
    // The probe saw one rectangle still waiting, yet the width is already right when step returns,
    // so layout ran after the late step. This is also when the preferred width of 180 set earlier
    // takes effect.
    EXPECT_FLOAT_EQ(own->size().x, 180);
    // The unconstrained axis is recorded as 0, not as the reference's height of 60. That is why
    // the height change below makes no difference to it.
    EXPECT_EQ(fitter->m_ContentSize, (Vector2{180, 0}));

    // Resized on the unconstrained axis only: ignored.
    reference->setSizeDelta({180, 75});
    probe.pending.clear();
    step();
    EXPECT_EQ(probe.pending, std::vector<int>{0});
    EXPECT_EQ(fitter->m_ContentSize, (Vector2{180, 0}));
}

// Back names its sibling Label as reference; Loose names none. Neither document entry gives a
// limit, so the expected 240 also depends on the default of 200.
TEST_F(NestedFitter, ADocumentNamesItsReferenceAndAFitterWithoutOneDrivesButDoesNotSize) {
    auto& root = canvas("documentCanvas");
    auto& object = engine::ObjectDocument::instantiate(engine::JsonReader::parse(R"({
        "name": "Badge",
        "components": [{"type": "RectTransform"}],
        "children": [
            {"name": "Label", "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": {"x": 300, "y": 50}}},
                {"type": "LayoutElement", "fields": {"preferredWidth": 300}}]},
            {"name": "Back", "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": {"x": 10, "y": 10}}},
                {"type": "NestedContentSizeFitter", "fields": {"m_ReferenceTransform": "Label#RectTransform",
                    "m_HorizontalFit": 3, "m_HorizontalAllowance": 40}}]},
            {"name": "Loose", "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": {"x": 10, "y": 10}}},
                {"type": "NestedContentSizeFitter", "fields": {"m_HorizontalFit": 2}}]}
        ]
    })"));
    object.transform().setParent(&root.transform(), false);
    step();
    auto& back = RectTransform::of(*object.children()[1]);
    EXPECT_FLOAT_EQ(back.size().x, 240);  // 40 + min(300, 200)
    auto& loose = RectTransform::of(*object.children()[2]);
    EXPECT_FLOAT_EQ(loose.size().x, 10);
    // Without a reference the width stays at 10, but the fitter still claims it as driven because
    // its horizontal mode is set.
    EXPECT_EQ(loose.drivenProperties(), engine::DrivenProperties::SizeDeltaX);

    // Switched off, it lets go of the size.
    object.children()[1]->getComponent<NestedContentSizeFitter>()->setEnabled(false);
    step();
    EXPECT_EQ(back.drivenProperties(), engine::DrivenProperties::None);
}

}  // namespace
