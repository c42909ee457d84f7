/*
 * Builds grids of fixed-size cells in a 400 x 400 area, lets one frame lay them out and compares
 * where the cells landed. The fixture's grid builder takes the layout class as a template
 * argument, so the custom grid and the plain one can be set up identically and compared cell by
 * cell. Expected positions are measured from the area's top-left corner with y down, so they don't
 * depend on where the area sits on screen. What sets the custom grid apart is an incomplete last
 * line, which is aligned by itself; other cells must match the plain grid. A step has to come
 * between building a grid and reading its corners.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/json_reader.h"
#include "engine/data/object_document.h"
#include "engine/log.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fixture.h"
#include "game/menus/layout/custom_grid_layout_group.h"

namespace {

using engine::Alignment;
using engine::GridLayoutGroup;
using engine::RectTransform;
using engine::Vector2;
using Corner = GridLayoutGroup::Corner;
using Axis = GridLayoutGroup::Axis;

// 100 x 100 cells 10 apart: a cell's top-left corner steps by 110.
constexpr float Step = 110.0f;

// Shared by the parameterised corner test and the plain tests. One test may build many grids,
// since they hang under the same canvas and are each measured against their own area.
class CustomGrid : public ui_testing::UiTest {
protected:
    // A 400 x 400 area with a grid of three columns and `count` cells.
    template <class Grid = hexring::CustomGridLayoutGroup>
    Grid& grid(int count, Corner corner, Axis axis, Alignment alignment, const std::string& name = "area") {
        // The canvas is made on the first call and reused afterwards, so a test that loops over
        // many configurations doesn't add a canvas for each grid.
        if (!_root) _root = &canvas();
        auto& area = RectTransform::create(name, &_root->gameObject());
        area.setSizeDelta({400, 400});
        auto& g = area.gameObject().addComponent<Grid>();
        g.setCellSize({100, 100});
        g.setSpacing({10, 10});
        g.setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        g.setConstraintCount(3);
        g.setChildAlignment(alignment);
        g.setStartCorner(corner);
        g.setStartAxis(axis);
        // The cells are created in index order, and the expected positions below rely on that:
        // child i is the i-th cell the grid places.
        for (int i = 0; i < count; ++i) RectTransform::create("cell" + std::to_string(i), &area.gameObject());
        return g;
    }
    // Each cell's top-left corner inside the area, y down.
    static std::vector<Vector2> corners(const GridLayoutGroup& g) {
        // Screen y grows upwards, so the distance down is the area's top edge minus the cell's top
        // edge. For an area spanning y 0 to 400 and a cell spanning 300 to 400, that gives 400 -
        // 400 = 0, the top row.
        const auto area = RectTransform::of(g.gameObject()).screenRect();
        std::vector<Vector2> out;
        for (const auto& child : g.gameObject().children()) {
            const auto cell = RectTransform::of(*child).screenRect();
            out.push_back({cell.x - area.x, (area.y + area.height) - (cell.y + cell.height)});
        }
        return out;
    }

private:
    engine::Canvas* _root = nullptr;
};

// One start corner and axis with the layout expected from them. The pairs are column then row,
// indexed by child, and there must be seven of them because the test reads one for each cell it
// creates.
struct CornerCase {
    const char* name;
    Corner corner;
    Axis axis;
    // Where each of seven cells sits, in steps from the centred 320 x 320 block's top-left corner;
    // the lone last cell sits at 1 along its line, centred.
    std::vector<std::pair<int, int>> cells;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name for the parameter
// instead of a dump of its bytes.
void PrintTo(const CornerCase& c, std::ostream* os) { *os << c.name; }

// The parameter interface is added here and not to CustomGrid, so that the TEST_F cases can keep
// using the base fixture without parameters.
class CustomGridCorners : public CustomGrid, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(CustomGridCorners, CentresTheIncompleteLastLineFromEveryCorner) {
    const CornerCase& c = GetParam();
    // Seven cells with three to a line fill two lines and leave one cell over, by rows and by
    // columns alike. The block is 3 x 100 + 2 x 10 = 320 each way, so centring it in 400 leaves
    // the margin of 40 used below.
    auto& g = grid(7, c.corner, c.axis, Alignment::MiddleCenter);
    step();
    const auto got = corners(g);
    // An assertion, not an expectation: the loop indexes the case's seven positions by the number
    // of cells found.
    ASSERT_EQ(got.size(), 7u);
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("cell" + std::to_string(i));
        // For LowerLeftByColumns, cell 0 is {0, 2} and lands at (40, 260), while the lone cell 6
        // is {2, 1} and lands at (260, 150), halfway down the last column.
        EXPECT_NEAR(got[i].x, 40.0f + Step * static_cast<float>(c.cells[i].first), 0.01f);
        EXPECT_NEAR(got[i].y, 40.0f + Step * static_cast<float>(c.cells[i].second), 0.01f);
    }
}

// The lambda turns the case name into the test's suffix, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    StartCornersAndAxes, CustomGridCorners,
    ::testing::Values(CornerCase{"UpperLeftByRows", Corner::UpperLeft, Axis::Horizontal, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}},
                      CornerCase{"UpperRightByRows", Corner::UpperRight, Axis::Horizontal, {{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}, {0, 1}, {1, 2}}},
                      CornerCase{"LowerLeftByRows", Corner::LowerLeft, Axis::Horizontal, {{0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1}, {1, 0}}},
                      CornerCase{"LowerRightByRows", Corner::LowerRight, Axis::Horizontal, {{2, 2}, {1, 2}, {0, 2}, {2, 1}, {1, 1}, {0, 1}, {1, 0}}},
                      CornerCase{"UpperLeftByColumns", Corner::UpperLeft, Axis::Vertical, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 1}}},
                      CornerCase{"UpperRightByColumns", Corner::UpperRight, Axis::Vertical, {{2, 0}, {2, 1}, {2, 2}, {1, 0}, {1, 1}, {1, 2}, {0, 1}}},
                      CornerCase{"LowerLeftByColumns", Corner::LowerLeft, Axis::Vertical, {{0, 2}, {0, 1}, {0, 0}, {1, 2}, {1, 1}, {1, 0}, {2, 1}}},
                      CornerCase{"LowerRightByColumns", Corner::LowerRight, Axis::Vertical, {{2, 2}, {2, 1}, {2, 0}, {1, 2}, {1, 1}, {1, 0}, {0, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// With rows from the upper left, the seventh cell is alone on the third row. Its x comes from the
// horizontal part of the alignment applied to one 100-wide cell, not to the 320-wide block.
TEST_F(CustomGrid, TheLastLineTakesTheChildAlignmentOnItsOwn) {
    struct Case {
        Alignment alignment;
        Vector2 lastCell;  // the block of three columns starts where the first cell does
    };
    // Centred, the lone cell starts at (400 - 100) / 2 = 150; to the right, at 400 - 100 = 300.
    // Upper alignments put the third row at 2 x 110 = 220. LowerRight first moves the 320-high
    // block down by 80, hence 80 + 220 = 300.
    const std::vector<Case> cases{{Alignment::UpperLeft, {0, 220}},
                                  {Alignment::UpperCenter, {150, 220}},
                                  {Alignment::UpperRight, {300, 220}},
                                  {Alignment::LowerRight, {300, 300}}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(static_cast<int>(cases[i].alignment));
        auto& g = grid(7, Corner::UpperLeft, Axis::Horizontal, cases[i].alignment, "area" + std::to_string(i));
        step();
        const auto got = corners(g);
        ASSERT_EQ(got.size(), 7u);
        EXPECT_NEAR(got[6].x, cases[i].lastCell.x, 0.01f);
        EXPECT_NEAR(got[6].y, cases[i].lastCell.y, 0.01f);
    }
}

// The plain grid serves as the reference, so no positions are written out here. Counts from 1 to
// 10 cover a single unfilled line, exactly full lines and incomplete last lines.
TEST_F(CustomGrid, PlacesEveryOtherCellAsThePlainGridDoes) {
    // Only an incomplete last line (more cells than a line holds, not a multiple of it) differs.
    for (const Corner corner : {Corner::UpperLeft, Corner::UpperRight, Corner::LowerLeft, Corner::LowerRight}) {
        for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
            for (int count = 1; count <= 10; ++count) {
                SCOPED_TRACE(std::to_string(static_cast<int>(corner)) + " " + std::to_string(static_cast<int>(axis)) + " " +
                             std::to_string(count));
                const std::string name = "c" + std::to_string(static_cast<int>(corner)) + std::to_string(static_cast<int>(axis)) +
                                         "n" + std::to_string(count);
                auto& custom = grid(count, corner, axis, Alignment::MiddleCenter, name);
                auto& plain = grid<GridLayoutGroup>(count, corner, axis, Alignment::MiddleCenter, name + "plain");
                step();
                const auto a = corners(custom);
                const auto b = corners(plain);
                ASSERT_EQ(a.size(), b.size());
                // Three columns; by columns a line holds as many cells as there are rows.
                const int perLine = axis == Axis::Horizontal ? 3 : (count + 2) / 3;
                // The number of trailing cells to leave out of the comparison. Seven by rows gives
                // 7 % 3 = 1; ten by columns has four to a line and gives 10 % 4 = 2. Two by rows
                // gives 0, because a single short line is still placed as in the plain grid.
                const int ownLine = count > perLine && count % perLine != 0 ? count % perLine : 0;
                for (int i = 0; i < count - ownLine; ++i) {
                    EXPECT_NEAR(a[static_cast<std::size_t>(i)].x, b[static_cast<std::size_t>(i)].x, 0.01f) << "cell" << i;
                    EXPECT_NEAR(a[static_cast<std::size_t>(i)].y, b[static_cast<std::size_t>(i)].y, 0.01f) << "cell" << i;
                }
            }
        }
    }
}

// Covers both ways in, the document field and the setter. The canvas is made here because this
// test never calls the fixture's grid builder.
TEST_F(CustomGrid, AConstraintCountBelowOneCountsAsOneAndNoChildrenPlaceNothing) {
    auto& root = canvas("gridCanvas");
    auto& object = engine::ObjectDocument::instantiate(engine::JsonReader::parse(R"({
        "name": "Grid",
        "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": {"x": 400, "y": 400}}},
            {"type": "CustomGridLayoutGroup", "fields": {"constraint": 1, "constraintCount": 0, "cellSize": {"x": 100, "y": 100}}}
        ]
    })"));
    object.transform().setParent(&root.transform(), false);
    auto* g = object.getComponent<hexring::CustomGridLayoutGroup>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->constraintCount(), 1);
    // Loading the 0 must log the problem exactly once; this is read before the setter below gets
    // its own bad value.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "constraint count"), 1u);
    step();  // nothing to place
    g->setConstraintCount(-4);
    EXPECT_EQ(g->constraintCount(), 1);

    // One column: children stack down it.
    for (int i = 0; i < 3; ++i) RectTransform::create("cell" + std::to_string(i), &object);
    // The document sets no spacing, so rows are 100 apart instead of 110, and the cells are
    // expected at y 0, 100 and 200 in the first column.
    step();
    const auto got = corners(*g);
    ASSERT_EQ(got.size(), 3u);
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, 0.0f, 0.01f);
        EXPECT_NEAR(got[i].y, 100.0f * static_cast<float>(i), 0.01f);
    }
}

}  // namespace
