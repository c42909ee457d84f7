/*
 * Samples keyframe curves and compares the results with values worked by hand from the cubic
 * Hermite formula. A table of rows feeds one parameterised test, which builds a curve from a row's
 * keys and evaluates it at a single time. The tests after it build their own curves to pin down
 * insertion order, the straight-line helper and the JSON form. A key is written in braces as time,
 * value, incoming slope, outgoing slope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/data/json_mapping.h"
#include "engine/math/animation_curve.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

struct CurveCase {
    const char* name;
    std::vector<Keyframe> keys;
    float time;
    float expected;
};

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class CurveValues : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveValues, Evaluate) {
    const AnimationCurve curve(GetParam().keys);
    EXPECT_NEAR(curve.evaluate(GetParam().time), GetParam().expected, 1e-4f);
}

// (0, 0) to (2, 4) with slopes 0 and 0 is the smooth step 4 * (3s^2 - 2s^3) for s = t / 2.
const std::vector<Keyframe> easeInOut{{0, 0, 0, 0}, {2, 4, 0, 0}};
// Three keys with slopes: the middle segment reads its own keys' tangents only.
const std::vector<Keyframe> threeKeys{{0, 1, 0, 2}, {1, 3, 1, -1}, {3, 0, 0.5f, 0}};
// A segment with an infinite slope at either of its ends holds its first key's value: still 1 at
// time 0.9, though the next key is 5.
constexpr float inf = std::numeric_limits<float>::infinity();

// flat_tangents_quarter is t = 0.5 on a span of 2, so s = 0.25 and the value is 4 * (0.1875 -
// 0.03125) = 0.625. The lambda makes the row's name the test's name, so names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Hermite, CurveValues,
    ::testing::Values(
        CurveCase{"empty_is_zero", {}, 5.0f, 0.0f},
        CurveCase{"one_key_everywhere", {{1, 7, 3, 3}}, -10.0f, 7.0f},
        CurveCase{"before_first_key_clamps", easeInOut, -1.0f, 0.0f},
        CurveCase{"after_last_key_clamps", easeInOut, 9.0f, 4.0f},
        CurveCase{"on_a_key", easeInOut, 2.0f, 4.0f},
        CurveCase{"flat_tangents_quarter", easeInOut, 0.5f, 4.0f * (3 * 0.0625f - 2 * 0.015625f)},
        CurveCase{"flat_tangents_middle", easeInOut, 1.0f, 2.0f},
        // Matching slopes make a straight line.
        CurveCase{"linear_tangents", {{0, 0, 2, 2}, {5, 10, 2, 2}}, 1.5f, 3.0f},
        // s = 0.5 on [0, 1]: h00 = h01 = 0.5, h10 = 0.125, h11 = -0.125.
        CurveCase{"first_segment_of_three", threeKeys, 0.5f, 0.5f * 1 + 0.125f * 2 + 0.5f * 3 - 0.125f * 1},
        // s = 0.5 on [1, 3], span 2: m0 = -1 * 2, m1 = 0.5 * 2.
        CurveCase{"second_segment_of_three", threeKeys, 2.0f, 0.5f * 3 + 0.125f * -2 + 0.5f * 0 - 0.125f * 1},
        CurveCase{"infinite_out_tangent_steps", {{0, 1, 0, inf}, {1, 5, 0, 0}}, 0.9f, 1.0f},
        CurveCase{"infinite_in_tangent_steps", {{0, 1, 0, 0}, {1, 5, inf, 0}}, 0.5f, 1.0f},
        CurveCase{"not_a_number_reads_the_first_key", easeInOut, std::numeric_limits<float>::quiet_NaN(), 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimationCurve, KeysAreKeptInTimeOrder) {
    AnimationCurve curve({{2, 20, 0, 0}, {0, 0, 0, 0}, {1, 10, 0, 0}});
    ASSERT_EQ(curve.length(), 3u);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[2].time, 2.0f);
    // addKey returns the index the key landed on: times 0, 1 and 2 sit at 0 to 2, so 1.5 goes in
    // at 2 and pushes time 2 up to 3.
    EXPECT_EQ(curve.addKey(Keyframe{1.5f, 15, 0, 0}), 2u);
    EXPECT_EQ(curve.addKey(Keyframe{1.5f, 99, 0, 0}), 3u) << "after the keys of the same time";
    EXPECT_EQ(curve.evaluate(1.5f), 99.0f) << "the later of two keys at one time starts the next segment";
}

TEST(AnimationCurve, LinearHelperIsStraightAndLevelOutside) {
    const AnimationCurve curve = AnimationCurve::linear(0, 150, 100, 15150);
    // The slope is (15150 - 150) / 100 = 150, so time 10 gives 150 + 1500. Neighbouring floats
    // near 1650 are over 1e-4 apart, hence the wider tolerance.
    EXPECT_NEAR(curve.evaluate(10), 1650.0f, 1e-2f);
    EXPECT_EQ(curve.evaluate(250), 15150.0f);
}

TEST(AnimationCurve, DocumentsReadAndWriteTheKeys) {
    const AnimationCurve read = engine::JsonMapping::read<AnimationCurve>(
        R"({"keys": [{"time": 1, "value": 2, "inTangent": 0.5, "outTangent": 0.25}, {"time": 0, "value": 1}]})");
    ASSERT_EQ(read.length(), 2u);
    EXPECT_EQ(read.keys()[0], (Keyframe{0, 1, 0, 0})) << "absent members are 0, keys sorted on reading";
    EXPECT_EQ(read.keys()[1], (Keyframe{1, 2, 0.5f, 0.25f}));
    EXPECT_EQ(engine::JsonMapping::read<AnimationCurve>(engine::JsonMapping::write(read)), read);
    EXPECT_EQ(engine::JsonMapping::read<AnimationCurve>("{}").length(), 0u);
    // A member of the wrong type must throw, unlike a missing one, which reads as 0.
    EXPECT_THROW(engine::JsonMapping::read<AnimationCurve>(R"({"keys": [{"time": "soon"}]})"), engine::JsonMappingError);
}

}  // namespace
