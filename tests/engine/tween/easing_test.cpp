#include "engine/tween/easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

namespace {

using engine::Ease;
using engine::Easing;

constexpr double pi = 3.14159265358979323846;

struct EaseCase {
    Ease ease;
    double atHalf;  // the closed form at t = 0.5
};

// The textbook forms at t = 0.5, written out independently of the implementation.
const double back = 1.70158;
const std::vector<EaseCase> kEases = {
    {Ease::Linear, 0.5},
    {Ease::InSine, 1.0 - std::cos(0.5 * pi / 2.0)},
    {Ease::OutSine, std::sin(0.5 * pi / 2.0)},
    {Ease::InOutSine, -(std::cos(pi * 0.5) - 1.0) / 2.0},
    {Ease::InQuad, 0.25},
    {Ease::OutQuad, 1.0 - 0.25},
    {Ease::InOutQuad, 0.5},
    {Ease::InCubic, 0.125},
    {Ease::OutCubic, 1.0 - 0.125},
    {Ease::InOutCubic, 0.5},
    {Ease::InBack, (back + 1.0) * 0.125 - back * 0.25},
    {Ease::OutBack, 1.0 + (back + 1.0) * -0.125 + back * 0.25},
    {Ease::InOutBack, 0.5},  // every in-out ease is symmetric about its midpoint
    // 0.5 falls in the second arc: 7.5625 (t - 1.5 / 2.75)^2 + 0.75.
    {Ease::OutBounce, 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75},
    {Ease::InBounce, 1.0 - (7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75)},
    {Ease::InOutBounce, 0.5},
    // Period 0.3, amplitude 1: 2^-5 sin((0.5 - 0.075) 2 pi / 0.3) (+ 1).
    {Ease::OutElastic, std::pow(2.0, -5.0) * std::sin((0.5 - 0.075) * 2.0 * pi / 0.3) + 1.0},
    {Ease::InElastic, -(std::pow(2.0, -5.0) * std::sin((-0.5 - 0.075) * 2.0 * pi / 0.3))},
    {Ease::InOutElastic, 0.5},
};

void PrintTo(const EaseCase& c, std::ostream* os) { *os << Easing::name(c.ease); }

class EveryEase : public testing::TestWithParam<EaseCase> {};

TEST_P(EveryEase, StartsAtZeroEndsAtOneAndMatchesItsClosedFormHalfway) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(Easing::evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Easing::evaluate(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(Easing::evaluate(c.ease, 0.5f), c.atHalf, 1e-5);
    // Outside 0..1 (and NaN) an ease holds its end values.
    EXPECT_EQ(Easing::evaluate(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(Easing::evaluate(c.ease, 1.5f), 1.0f);
    EXPECT_EQ(Easing::evaluate(c.ease, std::nanf("")), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Eases, EveryEase, testing::ValuesIn(kEases),
                         [](const testing::TestParamInfo<EaseCase>& info) { return Easing::name(info.param.ease); });

TEST(EaseParameters, BackOvershootAndElasticPeriodAndAmplitudeShapeTheCurve) {
    // Out-back with overshoot 2 (the chest groups' pop): 1 + 3 (t-1)^3 + 2 (t-1)^2 at 0.75.
    const double u = -0.25;
    EXPECT_NEAR(Easing::evaluate(Ease::OutBack, 0.75f, 2.0f), 1.0 + 3.0 * u * u * u + 2.0 * u * u, 1e-5);
    EXPECT_GT(Easing::evaluate(Ease::OutBack, 0.75f, 2.0f), Easing::evaluate(Ease::OutBack, 0.75f));
    // Out-elastic, period 0.5, amplitude 2: shift = p / 2pi * asin(1 / a).
    const double p = 0.5, a = 2.0, s = p / (2.0 * pi) * std::asin(1.0 / a);
    EXPECT_NEAR(Easing::evaluate(Ease::OutElastic, 0.3f, 2.0f, 0.5f),
                a * std::pow(2.0, -3.0) * std::sin((0.3 - s) * 2.0 * pi / p) + 1.0, 1e-5);
    // Zero or negative parameters fall back to the defaults.
    EXPECT_EQ(Easing::evaluate(Ease::OutBack, 0.3f, -1.0f), Easing::evaluate(Ease::OutBack, 0.3f));
    EXPECT_EQ(Easing::evaluate(Ease::InOutElastic, 0.3f, 0.0f, 0.0f), Easing::evaluate(Ease::InOutElastic, 0.3f));
}

}  // namespace
