/*
 * Checks the grid that narrows down which slots a box may meet. Each case places, moves or removes
 * slots in order, visits one box and compares the slots reported. The answer is coarse: sharing a
 * cell is enough, so a slot can be reported though the boxes do not meet. A separate test covers
 * when a visit is worth making at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/query_grid.h"

namespace {

using engine::Vector3;
using engine::detail::QueryGrid;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A placement (or, with `remove`, a removal) of a slot.
struct Put {
    std::uint32_t slot;
    // Ignored for a removal, which needs only the slot.
    Vector3 lo, hi;
    bool remove = false;
};

struct GridCase {
    const char* name;
    std::vector<Put> puts;
    Vector3 lo, hi;  // the box visited
    // In ascending order, since the test sorts what the visit reports.
    std::vector<std::uint32_t> found;
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

// Cells are 4 units on x and z; y plays no part.
const GridCase kCases[] = {
    {"SameCell", {{0, {1, 0, 1}, {2, 0, 2}}}, {3, 5, 3}, {3.5f, 6, 3.5f}, {0}},
    {"OtherCell", {{0, {1, 0, 1}, {2, 0, 2}}}, {5, 0, 1}, {6, 0, 2}, {}},
    {"BelowZeroIsTheCellBelow", {{0, {-0.5f, 0, 1}, {-0.1f, 0, 2}}}, {0.1f, 0, 1}, {0.2f, 0, 2}, {}},
    {"BelowZeroMeetsBelowZero", {{0, {-0.5f, 0, -3}, {-0.1f, 0, -2}}}, {-3, 0, -1}, {-2, 0, -0.5f}, {0}},
    {"TouchingOnACellEdge", {{0, {1, 0, 1}, {4, 0, 2}}}, {4, 0, 1}, {5, 0, 2}, {0}},
    {"SpanningCellsIsFoundOnce", {{0, {-5, 0, -5}, {5, 0, 5}}}, {-6, 0, -6}, {6, 0, 6}, {0}},
    {"MovedLeavesItsOldCells", {{0, {1, 0, 1}, {2, 0, 2}}, {0, {41, 0, 1}, {42, 0, 2}}}, {1, 0, 1}, {2, 0, 2}, {}},
    {"MovedIsFoundWhereItWent", {{0, {1, 0, 1}, {2, 0, 2}}, {0, {41, 0, 1}, {42, 0, 2}}}, {41, 0, 1}, {41, 0, 1}, {0}},
    {"RemovedIsGone", {{0, {1, 0, 1}, {2, 0, 2}}, {0, {}, {}, true}}, {1, 0, 1}, {2, 0, 2}, {}},
    {"TooWideIsEverywhere", {{0, {-1000, 0, -1}, {1000, 0, 1}}}, {400, 0, 400}, {401, 0, 401}, {0}},
    {"NotFiniteIsEverywhere", {{0, {kNaN, 0, 0}, {1, 0, 1}}, {1, {0, 0, 0}, {kInf, 0, 1}}}, {400, 0, 400},
     {401, 0, 401}, {0, 1}},
    {"WideThenNarrowLeavesTheWideList", {{0, {-1000, 0, -1}, {1000, 0, 1}}, {0, {1, 0, 1}, {2, 0, 2}}},
     {400, 0, 400}, {401, 0, 401}, {}},
    {"WideRemovedLeavesTheOthersWide",
     {{0, {kNaN, 0, 0}, {1, 0, 1}}, {1, {kNaN, 0, 0}, {1, 0, 1}}, {2, {kNaN, 0, 0}, {1, 0, 1}}, {0, {}, {}, true}},
     {400, 0, 400}, {401, 0, 401}, {1, 2}},
    {"FarOutSharesTheEdgeCells", {{0, {1e12f, 0, 1e12f}, {1e12f, 0, 1e12f}}}, {5e11f, 0, 5e11f}, {5e11f, 0, 5e11f},
     {0}},
    {"FarOutOnTheOtherSideIsApart", {{0, {1e12f, 0, 1e12f}, {1e12f, 0, 1e12f}}}, {-1e12f, 0, -1e12f},
     {-1e12f, 0, -1e12f}, {}},
    {"SlotsSharingACell", {{0, {1, 0, 1}, {2, 0, 2}}, {1, {1.5f, 0, 1.5f}, {3, 0, 3}}, {2, {9, 0, 9}, {9, 0, 9}}},
     {0, 0, 0}, {1, 0, 1}, {0, 1}},
};

class QueryGridCases : public ::testing::TestWithParam<GridCase> {};

// In SameCell, x from 1 to 2 and x from 3 to 3.5 both lie in cell 0, so the slot is expected
// despite the gap.
TEST_P(QueryGridCases, AVisitTakesInWhatItsBoxMayMeet) {
    const GridCase& c = GetParam();
    QueryGrid grid;
    // Order matters: a second placement of the same slot is a move, and must take it out of its
    // old cells.
    for (const Put& put : c.puts) {
        if (put.remove) grid.remove(put.slot);
        else grid.place(put.slot, put.lo, put.hi);
    }
    std::vector<std::uint32_t> found;
    grid.visit(c.lo, c.hi, [&](std::uint32_t slot) { found.push_back(slot); });
    // The order of a visit is left open, but repeats are kept, so a slot reported twice fails. A
    // box from -5 to 5 covers cells -2 to 1 on each axis, 16 in all, and must still be reported
    // once.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, c.found);
}

INSTANTIATE_TEST_SUITE_P(Physics, QueryGridCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QueryGrid, AVisitIsWorthItOnlyForABoxOfFewCells) {
    QueryGrid grid;
    EXPECT_TRUE(grid.worthVisiting({0, 0, 0}, {1, 0, 1}, 100));
    // The same one-cell box as above; only the smaller third argument turns the answer.
    EXPECT_FALSE(grid.worthVisiting({0, 0, 0}, {1, 0, 1}, 3));
    // From -100 to 100 is cells -25 to 25, 51 on each axis and 2601 in all, too many even for a
    // large third argument.
    EXPECT_FALSE(grid.worthVisiting({-100, 0, -100}, {100, 0, 100}, 100000));
    // A box without an end on one axis is refused, however large the third argument.
    EXPECT_FALSE(grid.worthVisiting({0, 0, 0}, {kInf, 0, 1}, 100000));
}

}  // namespace
