/*
 * Checks which elements lie under a screen point and that they are listed topmost first, the order
 * in which a pointer would meet them. Each test builds panels on one or more canvases and compares
 * the names found at chosen points. Canvas sorting, parent and child order, canvas groups, masks
 * and destroyed objects all shape the list, so the panels mostly share one centre and only the
 * rule under test decides the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace {

using engine::CanvasGroup;
using engine::Vector2;
using Names = std::vector<std::string>;

class Raycasts : public ui_testing::UiTest {};

TEST_F(Raycasts, ListEveryElementTopmostFirstAcrossCanvases) {
    auto& low = canvas("low", 0);
    auto& high = canvas("high", 5);
    auto& tie = canvas("tie", 0);  // same order as "low", enabled later: drawn after it
    panel(low.gameObject(), "lowBack", {540, 960}, {400, 400});
    auto& front = panel(low.gameObject(), "lowFront", {540, 960}, {100, 100});
    // {50, 50} is the middle of the 100-wide parent, so the child shares its centre and, being
    // drawn after it, comes before it in the list.
    panel(front.gameObject(), "lowChild", {50, 50}, {20, 20});
    panel(high.gameObject(), "highPanel", {540, 960}, {300, 300});
    panel(tie.gameObject(), "tiePanel", {540, 960}, {300, 300});
    EXPECT_EQ(namesAt({540, 960}), (Names{"highPanel", "tiePanel", "lowChild", "lowFront", "lowBack"}));
    // The 300-wide panels end at x 690 and lowBack at 740, so only lowBack reaches x 700.
    EXPECT_EQ(namesAt({700, 960}), (Names{"lowBack"}));
    EXPECT_EQ(namesAt({10, 10}), Names{});

    // The render order is a canvas's place in the drawing sequence, counted from 0, and not its
    // sorting order: 5 becomes place 2 here, and -1 becomes place 0 below.
    EXPECT_EQ(low.renderOrder(), 0);
    EXPECT_EQ(tie.renderOrder(), 1);
    EXPECT_EQ(high.renderOrder(), 2);
    high.setSortingOrder(-1);
    EXPECT_EQ(namesAt({540, 960}).front(), "tiePanel");
    EXPECT_EQ(high.renderOrder(), 0);
}

struct GroupCase {
    const char* name;
    float alpha;
    bool blocksRaycasts;
    bool ignoreParents;  // on an inner group that does block
    // Names expected at the shared centre, topmost first.
    Names hits;
    bool disabled = false;  // the outer group switched off
};

class GroupRaycasts : public ui_testing::UiTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupRaycasts, AlphaNeverChangesHitsButBlocksRaycastsDoes) {
    const GroupCase& c = GetParam();
    auto& root = canvas();
    panel(root.gameObject(), "back", {540, 960}, {500, 500});
    auto& popup = panel(root.gameObject(), "popup", {540, 960}, {300, 300});
    auto& button = panel(popup.gameObject(), "button", {150, 150}, {100, 100});
    auto& group = popup.gameObject().addComponent<CanvasGroup>();
    group.setAlpha(c.alpha);
    group.setBlocksRaycasts(c.blocksRaycasts);
    // The inner group is left at its defaults apart from this switch. It cuts the button off from
    // the popup's group, so in that case the button is hit while the popup around it is not.
    if (c.ignoreParents) button.gameObject().addComponent<CanvasGroup>().setIgnoreParentGroups(true);
    if (c.disabled) group.setEnabled(false);
    EXPECT_EQ(namesAt({540, 960}), c.hits);
}

// The back panel is outside the popup's group and is hit in every case. The last case sets
// blocking to false as well, so its full list shows that a disabled group's settings are not
// applied.
INSTANTIATE_TEST_SUITE_P(
    Groups, GroupRaycasts,
    ::testing::Values(GroupCase{"Visible", 1.0f, true, false, {"button", "popup", "back"}},
                      GroupCase{"Invisible", 0.0f, true, false, {"button", "popup", "back"}},
                      GroupCase{"NotBlocking", 1.0f, false, false, {"back"}},
                      GroupCase{"InnerGroupIgnoresParents", 0.0f, false, true, {"button", "back"}},
                      GroupCase{"DisabledGroupCountsForNothing", 1.0f, false, false, {"button", "popup", "back"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Raycasts, SkipWhatIsNoTargetHiddenDisabledOrMaskedAway) {
    auto& root = canvas();
    // Added first, so the elements that follow would be drawn over it and would come before it in
    // the list if one were wrongly counted.
    auto& target = panel(root.gameObject(), "target", {540, 960}, {100, 100});
    auto& decoration = panel(root.gameObject(), "decoration", {540, 960}, {100, 100});
    decoration.setRaycastTarget(false);
    auto& label = box(root.gameObject(), "label", {540, 960}, {100, 100}).gameObject().addComponent<engine::Text>();
    label.setEnabled(false);
    auto& hidden = panel(root.gameObject(), "hidden", {540, 960}, {100, 100});
    hidden.gameObject().setActive(false);
    EXPECT_EQ(namesAt({540, 960}), Names{"target"});

    // A viewport's mask keeps its content's overflow from the pointer.
    auto& viewport = box(root.gameObject(), "viewport", {540, 500}, {200, 200});
    viewport.gameObject().addComponent<engine::RectMask>();
    // The viewport spans y 400 to 600, while the content is 600 high and runs from 400 to 1000.
    // Point (540, 700) is thus on the content but outside the mask. The viewport is a bare box and
    // does not appear in the hits.
    panel(viewport.gameObject(), "content", {100, 300}, {200, 600});
    EXPECT_EQ(namesAt({540, 500}), Names{"content"});
    EXPECT_EQ(namesAt({540, 700}), Names{});
    (void)target;
}

TEST_F(Raycasts, NestedCanvasDrawsWithItsParentUnlessItOverridesSorting) {
    auto& root = canvas("root", 0);
    auto& other = canvas("other", 3);
    panel(other.gameObject(), "otherPanel", {540, 960}, {300, 300});
    auto& holder = panel(root.gameObject(), "holder", {540, 960}, {300, 300});
    auto& nested = holder.gameObject().addComponent<engine::Canvas>();
    (void)nested;
    panel(holder.gameObject(), "inner", {150, 150}, {100, 100});
    EXPECT_EQ(namesAt({540, 960}), (Names{"otherPanel", "inner", "holder"}));
    // The holder carries the nested canvas, so its own image moves with that canvas too. With
    // order 10 both holder and inner pass the other canvas at order 3.
    nested.setOverrideSorting(true);
    nested.setSortingOrder(10);
    EXPECT_EQ(namesAt({540, 960}), (Names{"inner", "holder", "otherPanel"}));
    EXPECT_EQ(engine::Canvas::drawOrder().size(), 3u);
}

TEST_F(Raycasts, DestroyedCanvasesAndElementsDropOut) {
    auto& a = canvas("a", 1);
    auto& b = canvas("b", 0);
    panel(a.gameObject(), "onA", {540, 960}, {100, 100});
    auto& onB = panel(b.gameObject(), "onB", {540, 960}, {100, 100});
    // Destroying the canvas object takes its panel along. Canvas a sorts above b, so onA would
    // head the list if it were still there. The step lets the destruction take effect before the
    // check.
    e().destroy(a.gameObject());
    step();
    EXPECT_EQ(namesAt({540, 960}), Names{"onB"});
    e().destroy(onB.gameObject());
    step();
    EXPECT_EQ(namesAt({540, 960}), Names{});
}

}  // namespace
