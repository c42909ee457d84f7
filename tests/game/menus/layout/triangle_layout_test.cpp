/*
 * Checks where TriangleLayout puts the children of its object. Each test builds a parent through
 * the fixture, steps the engine so that the layout runs, then reads the children's local positions
 * back in child order. Covered are the split into rows, the curve that lifts a row's ends, placing
 * again after a change, and the empty and zero-sized cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "game/menus/layout/triangle_layout.h"
#include "support/engine_fixture.h"

namespace {

using engine::Vector3;
using hexring::TriangleLayout;

class Triangle : public testing_support::EngineFixture {
protected:
    // Cells are 100 wide and 80 high, and the expected numbers in the tests build on that.
    // Positions mean something only after a step.
    TriangleLayout& layout(int children, float curve) {
        auto& parent = engine::GameObject::create("Prizes");
        auto& t = parent.addComponent<TriangleLayout>();
        t.cellSize = {100, 80};
        t.curveOffset = curve;
        for (int i = 0; i < children; ++i) addChild(parent, "Prize" + std::to_string(i));
        return t;
    }
    static void addChild(engine::GameObject& parent, const std::string& name) {
        engine::GameObject::create(name).transform().setParent(&parent.transform(), false);
    }
    static std::vector<Vector3> positions(const TriangleLayout& t) {
        std::vector<Vector3> out;
        for (const auto& child : t.gameObject().children()) out.push_back(child->transform().localPosition());
        return out;
    }
};

TEST_F(Triangle, RowsNarrowByOneFromAWidthSetByTheCount) {
    struct Case {
        int children;
        std::vector<int> rows;
    };
    // The first row's width comes from the count, and each next row is one narrower until the
    // children run out: eight start at four, then three, then the one left. Six start at four as
    // well, although 3, 2, 1 would hold them.
    const std::vector<Case> cases{{1, {1}},          {2, {2}},          {3, {3}},          {4, {3, 1}},
                                  {5, {3, 2}},       {6, {4, 2}},       {7, {4, 3}},       {8, {4, 3, 1}},
                                  {9, {4, 3, 2}},    {10, {4, 3, 2, 1}}, {11, {5, 4, 2}},   {12, {5, 4, 3}},
                                  {13, {5, 4, 3, 1}}, {14, {5, 4, 3, 2}}, {15, {5, 4, 3, 2, 1}},
                                  // Past fifteen, each further child is a row of its own.
                                  {16, {5, 4, 3, 2, 1, 1}}, {17, {5, 4, 3, 2, 1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.children) + " children");
        auto& t = layout(c.children, 0.0f);
        step();
        // Without a curve a row is one height; rows run down 80 apart, centred on the parent.
        std::map<float, std::vector<float>, std::greater<>> rows;
        // Exact heights can serve as keys since a flat row shares one y. The descending order of
        // the map makes the top row come first, as in the table.
        for (const Vector3& p : positions(t)) rows[p.y].push_back(p.x);
        std::vector<int> sizes;
        // Height of the top row, half the distance between first and last: three rows give 80 * 2
        // / 2 = 80, then 0 and -80.
        float expectedY = 80.0f * static_cast<float>(c.rows.size() - 1) / 2.0f;
        for (const auto& [y, xs] : rows) {
            sizes.push_back(static_cast<int>(xs.size()));
            EXPECT_NEAR(y, expectedY, 1e-3f);
            expectedY -= 80.0f;
        }
        EXPECT_EQ(sizes, c.rows);
        // Each row up to fifteen is centred, its cells 100 apart from the left.
        if (c.children > 15) continue;
        for (const auto& [y, xs] : rows) {
            // Four cells start at -150 and go on to -50, 50 and 150. The x values were gathered in
            // child order, so this also proves that children fill a row from left to right.
            const float left = -50.0f * static_cast<float>(xs.size() - 1);
            for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], left + 100.0f * static_cast<float>(i), 1e-3f);
        }
        t.gameObject().setActive(false);
    }
}

TEST_F(Triangle, FourChildrenMakeACurvedRowOfThreeAndOneCentredBelow) {
    auto& t = layout(4, 200.0f);
    step();
    // The end cells lie 100 out in a row whose half-width is 100, a ratio of 1, so they rise by (1
    // - cos 1) * 200, about 91.9. The middle cell and the single child below have ratio 0 and do
    // not rise.
    const float rise = (1.0f - std::cos(1.0f)) * 200.0f;  // a row's end lies one half-width out
    const std::vector<Vector3> expected{{-100, 40 + rise, 0}, {0, 40, 0}, {100, 40 + rise, 0}, {0, -40, 0}};
    const auto got = positions(t);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].x, expected[i].x, 1e-3f);
        EXPECT_NEAR(got[i].y, expected[i].y, 1e-3f);
        EXPECT_EQ(got[i].z, 0.0f);
    }

    // A child added later is placed the next frame; moving one by hand does not last.
    t.gameObject().children()[0]->transform().setLocalPosition({500, 500, 5});
    addChild(t.gameObject(), "Late");
    step();
    const auto five = positions(t);
    ASSERT_EQ(five.size(), 5u);
    // Five children split into three and two: the moved first child is back at -100, and the last
    // two share the lower row at -50 and 50.
    EXPECT_NEAR(five[0].x, -100, 1e-3f);
    EXPECT_NEAR(five[3].x, -50, 1e-3f);
    EXPECT_NEAR(five[4].x, 50, 1e-3f);
    // The hand-set z of 5 is gone too, so the layout writes all three coordinates.
    EXPECT_EQ(five[0].z, 0.0f);
}

TEST_F(Triangle, NoChildrenIsNothingToPlace) {
    auto& t = layout(0, 200.0f);
    step();
    t.cellSize = {0, 0};  // a zero cell never divides by zero: every child sits at the centre
    for (int i = 0; i < 3; ++i) addChild(t.gameObject(), "Prize" + std::to_string(i));
    step();
    // The curve is still 200 here; a row without width must not gain any height from it.
    for (const Vector3& p : positions(t)) EXPECT_EQ(p, (Vector3{0, 0, 0}));
}

}  // namespace
