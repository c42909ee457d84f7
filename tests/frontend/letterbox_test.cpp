/*
 * Checks how a 1080 x 1920 screen is fitted into windows of other shapes and how points map
 * between the two. A table of windows tests scale, viewport and the round trip, and two further
 * tests cover the bars and a window without area. Window y runs down and screen y runs up, so the
 * mapping flips it.
 */
#include <gtest/gtest.h>

#include "frontend/letterbox.h"
#include "support/expect_near.h"

namespace {

using engine::Rect;
using engine::Vector2;
using frontend::Letterbox;
using testing_support::expectNear;

constexpr Vector2 reference{1080, 1920};

struct Fit {
    Vector2 window;
    float scale;
    Rect viewport;
};

class LetterboxFits : public ::testing::TestWithParam<Fit> {};

TEST_P(LetterboxFits, CentreTheScreenAtItsProportionsAndMapBothWays) {
    const Fit& f = GetParam();
    const Letterbox lb(f.window, reference);
    // The scale is the smaller of the two ratios: for 1000 x 960 they are about 0.93 and 0.5, so
    // 0.5 wins and (1000 - 540) / 2 = 230 is left on each side.
    EXPECT_FLOAT_EQ(lb.scale(), f.scale);
    EXPECT_EQ(lb.viewport(), f.viewport);
    // The screen's top-left corner is the viewport's; its bottom-right the viewport's far corner.
    EXPECT_EQ(lb.toWindow({0, 1920}), (Vector2{f.viewport.x, f.viewport.y}));
    EXPECT_EQ(lb.toWindow({1080, 0}), (Vector2{f.viewport.x + f.viewport.width, f.viewport.y + f.viewport.height}));
    for (Vector2 p : {Vector2{0, 0}, Vector2{540, 960}, Vector2{1000, 33}}) {
        const Vector2 back = lb.toScreen(lb.toWindow(p));
        expectNear(back, p, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Letterbox, LetterboxFits,
                         ::testing::Values(Fit{{540, 960}, 0.5f, {0, 0, 540, 960}},
                                           Fit{{1000, 960}, 0.5f, {230, 0, 540, 960}},   // bars left and right
                                           Fit{{540, 1160}, 0.5f, {0, 100, 540, 960}},   // bars above and below
                                           Fit{{2160, 3840}, 2.0f, {0, 0, 2160, 3840}}),
                         [](const auto& info) { return "fit" + std::to_string(info.index); });

TEST(Letterbox, TheBarsAreOutsideAndPointsClampToTheScreen) {
    const Letterbox lb({1000, 960}, reference);
    EXPECT_FALSE(lb.contains({100, 500}));
    EXPECT_TRUE(lb.contains({500, 500}));
    EXPECT_EQ(lb.toScreen({230, 960}), (Vector2{0, 0}));
    // Before clamping, this point is x = (0 - 230) / 0.5 = -460 and y = (960 + 50) / 0.5 = 2020.
    EXPECT_EQ(lb.clampToScreen(lb.toScreen({0, -50})), (Vector2{0, 1920}));
}

TEST(Letterbox, AWindowWithNoAreaMapsNothing) {
    const Letterbox lb({0, 960}, reference);
    EXPECT_EQ(lb.scale(), 0.0f);
    EXPECT_FALSE(lb.contains({0, 0}));
    // Mapping back divides by the scale elsewhere; at scale zero the answer is the origin.
    EXPECT_EQ(lb.toScreen({10, 10}), (Vector2{0, 0}));
}

}  // namespace
