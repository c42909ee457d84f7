/*
 * Checks the triangles that stand for a partly filled unit square, in which y grows upwards. A
 * table of fills runs through one parameterised test, which compares the total area, probes one
 * point inside and one outside through covers, and keeps the corners within the square. A separate
 * test takes the amounts and origins that lie out of range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frontend/fill_geometry.h"

namespace {

using engine::FillMethod;
using engine::Vector2;
using frontend::FillGeometry;

// The list holds three corners per triangle. A point is inside when the three cross products do
// not mix signs, so either winding is accepted and a point on an edge counts as covered.
bool covers(const std::vector<Vector2>& t, Vector2 p) {
    auto side = [](Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const float d1 = side(t[i], t[i + 1], p), d2 = side(t[i + 1], t[i + 2], p), d3 = side(t[i + 2], t[i], p);
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) return true;
    }
    return false;
}

struct Fill {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    // Equal to the amount in each case below: a quarter turn about the centre, or half of a
    // corner's right angle, cuts off just that share of the square.
    float area;
    Vector2 inside;
    // A full fill leaves no point of the square bare, so its case names (2, 2), which lies off it.
    Vector2 outside;
};

// GoogleTest finds this by its name and argument type and uses it to describe a failing case.
void PrintTo(const Fill& f, std::ostream* os) {
    *os << "method " << static_cast<int>(f.method) << " origin " << f.origin << (f.clockwise ? " cw " : " ccw ") << f.amount;
}

class FillShapes : public ::testing::TestWithParam<Fill> {};

// Each case names a point the fill must cover and one it must leave, so a wrong origin or a
// reversed direction shows, not only a wrong amount.
TEST_P(FillShapes, CoverTheirShareFromTheirOriginInTheirDirection) {
    const Fill& f = GetParam();
    const auto t = FillGeometry::triangles(f.method, f.origin, f.clockwise, f.amount);
    EXPECT_NEAR(FillGeometry::area(t), f.area, 1e-4f);
    EXPECT_TRUE(covers(t, f.inside));
    EXPECT_FALSE(covers(t, f.outside));
    // The right area and two good probes could still come with a corner outside the square, so
    // each corner is checked too.
    for (const Vector2& p : t) {
        EXPECT_GE(p.x, 0.0f);
        EXPECT_LE(p.x, 1.0f);
        EXPECT_GE(p.y, 0.0f);
        EXPECT_LE(p.y, 1.0f);
    }
}

// Cases are named by position, from case0, so a new row in the middle renames those after it. To
// trace one: Radial360 from origin 3, clockwise by 0.75, starts at the left and passes the top
// left, top right and bottom right quarters, leaving (0.25, 0.25) bare.
INSTANTIATE_TEST_SUITE_P(
    FillGeometry, FillShapes,
    ::testing::Values(Fill{FillMethod::Horizontal, 0, true, 0.3f, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
                      Fill{FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
                      Fill{FillMethod::Vertical, 0, true, 0.6f, 0.6f, {0.5f, 0.5f}, {0.5f, 0.7f}},
                      Fill{FillMethod::Vertical, 1, true, 0.25f, 0.25f, {0.5f, 0.9f}, {0.5f, 0.5f}},
                      // From the bottom, clockwise runs to the left first.
                      Fill{FillMethod::Radial360, 0, true, 0.25f, 0.25f, {0.25f, 0.25f}, {0.75f, 0.25f}},
                      Fill{FillMethod::Radial360, 0, false, 0.25f, 0.25f, {0.75f, 0.25f}, {0.25f, 0.25f}},
                      Fill{FillMethod::Radial360, 2, true, 0.5f, 0.5f, {0.8f, 0.5f}, {0.2f, 0.5f}},
                      Fill{FillMethod::Radial360, 3, true, 0.75f, 0.75f, {0.75f, 0.25f}, {0.25f, 0.25f}},
                      // From a corner: clockwise starts along the upright edge.
                      Fill{FillMethod::Radial90, 0, true, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
                      Fill{FillMethod::Radial90, 0, false, 0.5f, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}},
                      Fill{FillMethod::Radial90, 2, true, 0.5f, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}},
                      // From an edge's middle: clockwise from the bottom sweeps the left half first.
                      Fill{FillMethod::Radial180, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
                      Fill{FillMethod::Radial180, 1, true, 0.5f, 0.5f, {0.5f, 0.75f}, {0.5f, 0.25f}},
                      Fill{FillMethod::Radial360, 1, true, 1.0f, 1.0f, {0.01f, 0.99f}, {2.0f, 2.0f}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(FillGeometry, NothingShowsBelowZeroAndAllOfItAboveOne) {
    for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial90, FillMethod::Radial180,
                         FillMethod::Radial360}) {
        EXPECT_TRUE(FillGeometry::triangles(m, 0, true, 0.0f).empty());
        EXPECT_TRUE(FillGeometry::triangles(m, 0, true, -1.0f).empty());
        // NaN compares false with every number, so a plain test for amounts at or below zero would
        // let it through.
        EXPECT_TRUE(FillGeometry::triangles(m, 0, true, std::numeric_limits<float>::quiet_NaN()).empty());
        EXPECT_NEAR(FillGeometry::area(FillGeometry::triangles(m, 0, true, 7.0f)), 1.0f, 1e-4f);
        // An origin out of range wraps instead of reading past the table.
        EXPECT_NEAR(FillGeometry::area(FillGeometry::triangles(m, 13, false, 1.0f)), 1.0f, 1e-4f);
    }
}

}  // namespace
