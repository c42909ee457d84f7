/*
 * Checks how layout groups, grids and size fitters place and size RectTransforms. The tests build
 * containers and children on the fixture's canvas, step a frame so that pending layout runs, and
 * then compare sizes, or screen rectangles turned into boxes measured from the container's
 * top-left corner. Rows and grids are table-driven; the other tests spell out their arrangement.
 * The last two look at when layout runs: after the late frame, at once when forced, and again when
 * children come or hide.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/driven_properties.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui_fixture.h"

namespace {

using engine::Alignment;
using engine::LayoutElement;
using engine::RectTransform;
using engine::Vector2;

// A child's box inside its parent, measured from the parent's top-left corner, y down.
struct Box {
    float x, top, width, height;
};

// Screen y grows upwards, so the top offset is the parent's upper edge minus the child's: with a
// parent from 0 to 100 and a child from 55 to 95 it is 5.
Box boxIn(const RectTransform& child, const RectTransform& parent) {
    const auto c = child.screenRect();
    const auto p = parent.screenRect();
    return {c.x - p.x, (p.y + p.height) - (c.y + c.height), c.width, c.height};
}

void expectBox(const Box& got, const Box& want, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.top, want.top, 0.01f);
    EXPECT_NEAR(got.width, want.width, 0.01f);
    EXPECT_NEAR(got.height, want.height, 0.01f);
}

class LayoutTest : public ui_testing::UiTest {
protected:
    RectTransform& container(Vector2 size) {
        auto& rt = RectTransform::create("container", &canvas().gameObject());
        rt.setSizeDelta(size);
        return rt;
    }
    // A width of -1 leaves that property unset. The 30 x 30 size shows through on an axis the
    // group does not control, while the preferred height of 40 applies where it controls heights.
    RectTransform& child(RectTransform& parent, const std::string& name, float minW, float prefW, float flexW = -1) {
        auto& rt = RectTransform::create(name, &parent.gameObject());
        rt.setSizeDelta({30, 30});
        auto& element = rt.gameObject().addComponent<LayoutElement>();
        element.setMinWidth(minW);
        element.setPreferredWidth(prefW);
        element.setFlexibleWidth(flexW);
        element.setPreferredHeight(40);
        return rt;
    }
};

struct RowCase {
    const char* name;
    float width;
    bool forceExpandWidth;
    Alignment alignment;
    std::vector<Box> boxes;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class Rows : public LayoutTest, public ::testing::WithParamInterface<RowCase> {};

// Three children (min 50, preferred 100 / 150 / 50) in a 100-high row with padding 10 left,
// 20 right, 5 top and bottom and spacing 10.
TEST_P(Rows, SizeAndPlaceChildrenFromTheirLayoutSizes) {
    const RowCase& c = GetParam();
    auto& row = container({c.width, 100});
    auto& group = row.gameObject().addComponent<engine::HorizontalLayoutGroup>();
    group.setPadding({10, 20, 5, 5});
    group.setSpacing(10);
    group.setChildAlignment(c.alignment);
    group.setChildForceExpandWidth(c.forceExpandWidth);
    group.setChildForceExpandHeight(false);
    std::vector<RectTransform*> kids{&child(row, "a", 50, 100), &child(row, "b", 50, 150), &child(row, "c", 50, 50)};
    step();
    for (std::size_t i = 0; i < kids.size(); ++i) expectBox(boxIn(*kids[i], row), c.boxes[i], kids[i]->gameObject().name());
    // Padding, the children's sum and two gaps. The totals do not depend on the row's width, so
    // they hold in the squeezed case as well.
    EXPECT_EQ(group.preferredWidth(), 30 + 300 + 20);
    EXPECT_EQ(group.minWidth(), 30 + 150 + 20);
}

// At 600 wide, padding leaves 570 and the content needs 300 + 20, so 250 is spare: centring starts
// at 10 + 125 = 135, right alignment at 260, and forced expansion gives each child 250 / 3 more.
// At 250 wide, 200 is left for the children, between their minimum of 150 and their preferred 300,
// so each goes a third of the way from its minimum to its preferred width: a gets 50 + 50 / 3, b
// 50 + 100 / 3, c 50.
INSTANTIATE_TEST_SUITE_P(
    Horizontal, Rows,
    ::testing::Values(RowCase{"CentredWithRoomToSpare", 600, false, Alignment::MiddleCenter,
                              {{135, 30, 100, 40}, {245, 30, 150, 40}, {405, 30, 50, 40}}},
                      RowCase{"LowerRight", 600, false, Alignment::LowerRight,
                              {{260, 55, 100, 40}, {370, 55, 150, 40}, {530, 55, 50, 40}}},
                      RowCase{"ForceExpandSharesTheSurplus", 600, true, Alignment::UpperLeft,
                              {{10, 5, 100 + 250.0f / 3, 40}, {120 + 250.0f / 3, 5, 150 + 250.0f / 3, 40},
                               {280 + 500.0f / 3, 5, 50 + 250.0f / 3, 40}}},
                      RowCase{"SqueezedBetweenMinimumAndPreferred", 250, false, Alignment::UpperLeft,
                              {{10, 5, 50 + 50.0f / 3, 40}, {20 + 50 + 50.0f / 3, 5, 50 + 100.0f / 3, 40}, {180, 5, 50, 40}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, ColumnWithoutWidthControlKeepsWidthsAndAlignsThem) {
    auto& column = container({300, 500});
    auto& group = column.gameObject().addComponent<engine::VerticalLayoutGroup>();
    // Widths stay as the children's own size deltas, 30 and 80; heights are still controlled and
    // come out as the preferred 40.
    group.setChildControlWidth(false);
    group.setChildForceExpandHeight(false);
    group.setSpacing(5);
    group.setPadding({0, 0, 10, 0});
    group.setChildAlignment(Alignment::UpperRight);
    auto& a = child(column, "a", -1, -1);
    auto& b = child(column, "b", -1, -1);
    b.setSizeDelta({80, 30});
    step();
    // Right edges meet at 300, so x is 300 - 30 and 300 - 80; b's top is 10 + 40 + 5.
    expectBox(boxIn(a, column), {270, 10, 30, 40}, "a");
    expectBox(boxIn(b, column), {220, 55, 80, 40}, "b");
}

TEST_F(LayoutTest, ReversedRowAndIgnoredChildren) {
    auto& row = container({400, 50});
    auto& group = row.gameObject().addComponent<engine::HorizontalLayoutGroup>();
    // Only the width expansion is switched off, so the children still stretch to the row's full
    // height of 50 instead of their preferred 40.
    group.setChildForceExpandWidth(false);
    group.setReverseArrangement(true);
    auto& a = child(row, "a", -1, 100);
    auto& free = child(row, "free", -1, 100);
    free.gameObject().getComponent<LayoutElement>()->setIgnoreLayout(true);
    free.setAnchoredPosition({7, 7});
    auto& b = child(row, "b", -1, 50);
    step();
    // The last child comes first from the left, and the ignored one between them takes no slot.
    expectBox(boxIn(b, row), {0, 0, 50, 50}, "b");
    expectBox(boxIn(a, row), {50, 0, 100, 50}, "a");
    EXPECT_EQ(free.anchoredPosition(), (Vector2{7, 7}));
    EXPECT_EQ(free.drivenProperties(), engine::DrivenProperties::None);
}

struct GridCase {
    const char* name;
    engine::GridLayoutGroup::Corner corner;
    engine::GridLayoutGroup::Axis axis;
    // Column and row of each of the seven cells.
    std::vector<std::pair<int, int>> cells;
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class Grids : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(Grids, CentredFixedColumnGridPlacesSevenCells) {
    const GridCase& c = GetParam();
    auto& area = container({400, 400});
    auto& grid = area.gameObject().addComponent<engine::GridLayoutGroup>();
    grid.setCellSize({100, 100});
    grid.setSpacing({10, 10});
    grid.setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.setConstraintCount(3);
    grid.setChildAlignment(Alignment::MiddleCenter);
    grid.setStartCorner(c.corner);
    grid.setStartAxis(c.axis);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&RectTransform::create("cell" + std::to_string(i), &area.gameObject()));
    step();
    // A 3 x 3 block of 320 x 320 centred in 400 x 400.
    for (int i = 0; i < 7; ++i) {
        // A step from cell to cell is 100 + 10, and the margin is (400 - 320) / 2 = 40, so column
        // 2, row 1 is at (260, 150).
        const auto [column, row] = c.cells[static_cast<std::size_t>(i)];
        expectBox(boxIn(*cells[static_cast<std::size_t>(i)], area), {40.0f + 110 * column, 40.0f + 110 * row, 100, 100},
                  "cell" + std::to_string(i));
    }
    EXPECT_EQ(grid.minHeight(), 320);
}

// The axis picks which index runs first and the corner where both start: from the lower right by
// rows, cells go (2, 2), (1, 2), (0, 2), then up a row. The seventh cell is alone in its row or
// column.
INSTANTIATE_TEST_SUITE_P(
    Corners, Grids,
    ::testing::Values(GridCase{"UpperLeftByRows", engine::GridLayoutGroup::Corner::UpperLeft, engine::GridLayoutGroup::Axis::Horizontal,
                               {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}}},
                      GridCase{"LowerRightByRows", engine::GridLayoutGroup::Corner::LowerRight, engine::GridLayoutGroup::Axis::Horizontal,
                               {{2, 2}, {1, 2}, {0, 2}, {2, 1}, {1, 1}, {0, 1}, {2, 0}}},
                      GridCase{"UpperLeftByColumns", engine::GridLayoutGroup::Corner::UpperLeft, engine::GridLayoutGroup::Axis::Vertical,
                               {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, FittersSizeARectangleToItsContent) {
    auto& root = canvas();
    auto& label = RectTransform::create("label", &root.gameObject());
    auto& text = label.gameObject().addComponent<engine::Text>();
    text.setFontSize(20);
    text.setText("hello");
    auto& fitter = label.gameObject().addComponent<engine::ContentSizeFitter>();
    fitter.setHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    step();
    // The width comes to 10 per character here, 50 for five and 110 for eleven. Only the fitted
    // axis is marked as driven.
    EXPECT_EQ(label.size(), (Vector2{50, 100}));  // height left alone
    EXPECT_EQ(label.drivenProperties(), engine::DrivenProperties::SizeDeltaX);
    text.setText("hello world");
    step();
    EXPECT_EQ(label.size().x, 110);

    // A column that grows with its children.
    auto& column = container({300, 10});
    auto& group = column.gameObject().addComponent<engine::VerticalLayoutGroup>();
    group.setSpacing(4);
    column.gameObject().addComponent<engine::ContentSizeFitter>().setVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    child(column, "a", -1, -1);
    child(column, "b", -1, -1);
    step();
    // 40 + 4 + 40; the fitter replaces the height of 10 given at creation.
    EXPECT_EQ(column.size(), (Vector2{300, 84}));
}

// Changes a layout element in the late frame, as code reacting to the frame's events would.
class LateResizer : public engine::Component {
public:
    LayoutElement* element = nullptr;
    // Above 0 it is a pending request; lateUpdate clears it after one frame, so later frames do
    // not set the width again.
    float width = 0;

protected:
    void lateUpdate() override {
        if (element && width > 0) element->setPreferredWidth(width);
        width = 0;
    }
};

TEST_F(LayoutTest, MarksLaidOutAfterTheLateFrameOrAtOnceWhenForced) {
    auto& row = container({600, 50});
    auto& group = row.gameObject().addComponent<engine::HorizontalLayoutGroup>();
    group.setChildForceExpandWidth(false);
    auto& a = child(row, "a", -1, 100);
    auto& b = child(row, "b", -1, 100);
    step();
    EXPECT_EQ(boxIn(b, row).x, 100);
    auto& resizer = row.gameObject().addComponent<LateResizer>();
    resizer.element = a.gameObject().getComponent<LayoutElement>();
    resizer.width = 200;
    // The width changes in lateUpdate, so b can only reach 200 in this frame if layout runs after
    // it.
    step();
    EXPECT_EQ(boxIn(b, row).x, 200);  // the same frame

    // Set between frames, the change only queues one rebuild; the old boxes stay until the forced
    // rebuild below handles it.
    a.gameObject().getComponent<LayoutElement>()->setPreferredWidth(50);
    EXPECT_EQ(engine::LayoutRebuilder::pendingCount(), 1);
    EXPECT_EQ(boxIn(b, row).x, 200);  // not yet
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(row);
    EXPECT_EQ(boxIn(b, row).x, 50);
}

TEST_F(LayoutTest, ChildrenAddedHiddenOrRemovedRelayTheGroupOut) {
    auto& row = container({600, 50});
    auto& group = row.gameObject().addComponent<engine::HorizontalLayoutGroup>();
    group.setChildForceExpandWidth(false);
    auto& a = child(row, "a", -1, 100);
    step();
    auto& b = child(row, "b", -1, 100);
    b.gameObject().getComponent<LayoutElement>()->setEnabled(false);  // no say: preferred from its own width
    step();
    EXPECT_EQ(boxIn(b, row).x, 100);
    EXPECT_EQ(b.size().x, 0);  // controlled, and nothing gives it a size
    a.gameObject().setActive(false);
    step();
    EXPECT_EQ(boxIn(b, row).x, 0);
    EXPECT_NE(b.drivenProperties() & engine::DrivenProperties::SizeDeltaX, 0u);
    // Disabling the group releases the driven properties at once, with no frame in between.
    group.setEnabled(false);
    EXPECT_EQ(b.drivenProperties(), engine::DrivenProperties::None);
}

}  // namespace
