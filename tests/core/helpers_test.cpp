/*
 * Checks the small static helpers: number splitting, mapping, angles, bounds, vector conversions,
 * dictionary merges, random picks and shuffles. The number and vector tests walk through tables of
 * inputs and expected results, with the edge cases listed beside the ordinary ones. The random
 * tests seed the generator so that they can be replayed, and compare a second run with the first
 * or count how often results occur. Tests that need the engine's own random source use the
 * RandomPicks fixture; the others run without an engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/e_helper.h"
#include "core/e_utilities.h"
#include "core/ext.h"
#include "core/ext_dict.h"
#include "core/random_item_generic.h"
#include "engine/math/random.h"
#include "support/engine_fixture.h"

namespace {

using engine::Bounds;
using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;
using kelvaro::EHelper;
using kelvaro::EUtilities;
using kelvaro::Ext;
using kelvaro::ExtDict;
using Ints = std::vector<int>;

// ---- number and vector helpers ----

struct SeparateCase {
    std::int64_t source;
    int count;
    std::vector<std::int64_t> expected;
};

TEST(SeperatedNumberList, SharesThenRemainderAddingUpToTheSource) {
    const SeparateCase cases[] = {
        {10, 3, {3, 3, 3, 1}},
        {10, 0, {10}},
        {9, 3, {3, 3, 3, 0}},
        {-10, 3, {-3, -3, -3, -1}},
        {2, 5, {0, 0, 0, 0, 0, 2}},
        {7, 1, {7, 0}},
        {0, 2, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EHelper::GetSeperatedNumberList(c.source, c.count), c.expected) << c.source << " / " << c.count;
        // The int overload must agree with the 64-bit one, so the same table is run through both.
        const auto narrow = EHelper::GetSeperatedNumberList(static_cast<int>(c.source), c.count);
        EXPECT_EQ(std::vector<std::int64_t>(narrow.begin(), narrow.end()), c.expected) << "int " << c.source;
    }
    // Beyond the range of int.
    const std::int64_t big = 3'000'000'000'001;
    const auto shares = EHelper::GetSeperatedNumberList(big, 4);
    EXPECT_EQ(shares, (std::vector<std::int64_t>{750'000'000'000, 750'000'000'000, 750'000'000'000,
                                                 750'000'000'000, 1}));
}

// A negative count is treated like 0 after logging an error, so the total is still kept.
TEST(SeperatedNumberList, NegativeCountIsLoggedAndKeepsTheSourceWhole) {
    engine::Log::clear();
    EXPECT_EQ(EHelper::GetSeperatedNumberList(10, -2), (Ints{10}));
    EXPECT_EQ(EHelper::GetSeperatedNumberList(std::int64_t{10}, -2), (std::vector<std::int64_t>{10}));
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "must not be negative"), 2u);
}

TEST(EHelper, MapIsLinearAndUnclamped) {
    struct Case {
        float value, fromSource, toSource, fromTarget, toTarget, expected;
    };
    // A reversed range works as well: 5 within 10 to 0 is (5 - 10) / (0 - 10) = 0.5. Values
    // outside the source range carry on along the line, so 15 within 0 to 10 gives 250.
    const Case cases[] = {{5, 0, 10, 100, 200, 150},  {15, 0, 10, 100, 200, 250}, {-5, 0, 10, 100, 200, 50},
                          {5, 10, 0, 0, 1, 0.5f},     {2, 1, 3, 10, -10, 0},      {0, 0, 10, 100, 200, 100}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(EHelper::Map(c.value, c.fromSource, c.toSource, c.fromTarget, c.toTarget), c.expected)
            << "Map(" << c.value << ")";
    }
}

TEST(EHelper, LayerMaskToLayerIsTheHighestBit) {
    // With bits 8 and 3 set the answer is 8. Zero and negative masks give -1, so INT_MAX with its
    // top bit 30 is the largest mask that has a layer.
    const std::pair<int, int> cases[] = {{1 << 8, 8}, {0, -1},       {1, 0},     {1 << 30, 30},
                                         {(1 << 8) | (1 << 3), 8}, {-1, -1},  {INT_MIN, -1}, {INT_MAX, 30}};
    for (const auto& [mask, layer] : cases) EXPECT_EQ(EHelper::LayerMaskToLayer(mask), layer) << "mask " << mask;
}

TEST(EHelper, HeadingOnTheGroundPlane) {
    struct Case {
        Vector3 source, target;
        float expected;
    };
    // The expected values follow atan2(x, z) + 180 degrees with the height ignored: a step along
    // +x gives 90 + 180 = 270. Straight back gives 360 rather than 0, and two equal points give
    // 180.
    const Case cases[] = {{{0, 0, 0}, {0, 0, 1}, 180}, {{0, 0, 0}, {1, 0, 0}, 270},  {{0, 0, 0}, {0, 0, -1}, 360},
                          {{0, 0, 0}, {-1, 0, 0}, 90}, {{0, 0, 0}, {0, 5, 1}, 180},  {{1, 0, 1}, {2, 0, 2}, 225},
                          {{3, 1, 3}, {3, 1, 3}, 180}};
    for (const auto& c : cases) {
        EXPECT_NEAR(EHelper::CalculateAngleBetween(c.source, c.target), c.expected, 1e-3f)
            << "to (" << c.target.x << ", " << c.target.y << ", " << c.target.z << ")";
    }
}

TEST(EHelper, Clamp0360BringsAnglesIntoOneTurn) {
    // Whole turns are added or removed, as in -1090 + 4 * 360 = 350. The tiny negative angle
    // matters because adding 360 to it rounds to exactly 360 in float, which is outside the range
    // and has to become 0.
    const std::pair<float, float> cases[] = {{0, 0},       {10, 10},     {360, 0},      {370, 10},
                                             {-10, 350},   {-360, 0},    {720.5f, 0.5f}, {-0.25f, 359.75f},
                                             {359.5f, 359.5f}, {-1e-6f, 0}, {-1090, 350}};
    for (const auto& [angle, expected] : cases) {
        const float r = EHelper::Clamp0360(angle);
        EXPECT_NEAR(r, expected, 1e-3f) << angle;
        EXPECT_GE(r, 0.0f) << angle;
        EXPECT_LT(r, 360.0f) << angle;
    }
}

TEST(EHelper, BoundsContainedPercentage) {
    const Bounds obj{{0, 0, 0}, {2, 2, 2}};  // -1..1 on every axis
    struct Case {
        Bounds region;
        float expected;
    };
    // The shares of the axes are multiplied. A region from 0 to 3 holds half of -1..1, and half on
    // both x and y leaves 0.25.
    const Case cases[] = {
        {{{0, 0, 0}, {10, 10, 10}}, 1.0f},     // wholly inside
        {{{1.5f, 0, 0}, {3, 10, 10}}, 0.5f},   // half out on the low side of x
        {{{-1.5f, 0, 0}, {3, 10, 10}}, 0.5f},  // region below the box: measured from the top
        {{{1.5f, 1.5f, 0}, {3, 3, 10}}, 0.25f},
        {{{10, 0, 0}, {2, 2, 2}}, 0.0f},       // wholly outside
        {{{-10, 0, 0}, {2, 2, 2}}, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EHelper::BoundsContainedPercentage(obj, c.region), c.expected, 1e-5f)
            << "region at x " << c.region.center.x;
    }
    // A flat box has no share to divide: in or out.
    const Bounds flat{{0, 0, 0}, {2, 0, 2}};
    EXPECT_FLOAT_EQ(EHelper::BoundsContainedPercentage(flat, {{0, 0, 0}, {4, 4, 4}}), 1.0f);
    EXPECT_FLOAT_EQ(EHelper::BoundsContainedPercentage(flat, {{0, 3, 0}, {4, 4, 4}}), 0.0f);
}

TEST(EHelper, ConversionsTruncateAndClampPerComponent) {
    // Truncation goes towards zero, so -1.7 becomes -1, where rounding down would give -2.
    EXPECT_EQ(EHelper::ToInt(Vector3{-1.7f, 2.9f, -0.2f}), (Vector3{-1, 2, 0}));
    EXPECT_EQ(EHelper::ToInt(Vector2{3.99f, -3.99f}), (Vector2{3, -3}));
    EXPECT_EQ(EHelper::ClampVector3({-5, 0.5f, 9}, {-1, 0, 0}, {1, 1, 2}), (Vector3{-1, 0.5f, 2}));
    EXPECT_EQ(EHelper::ClampVector2({-5, 5}, {0, 0}, {1, 1}), (Vector2{0, 1}));
    EXPECT_EQ(EHelper::ToVector3Y0({2, 3}), (Vector3{2, 0, 3}));
    EXPECT_EQ(EHelper::ToVector3X0({2, 3}), (Vector3{0, 2, 3}));
    EXPECT_EQ(EHelper::ToVector3Z0({2, 3}), (Vector3{2, 3, 0}));
    EXPECT_EQ(EHelper::SetY(Vector3{1, 2, 3}, 9), (Vector3{1, 9, 3}));
    // The expected value is the dot product, 1 * -3 + 2 * 0.5 = -2.
    EXPECT_FLOAT_EQ(EHelper::GetDirection({1, 2}, {-3, 0.5f}), -2.0f);
    // Only the sign of each component is kept, however small the value; zero and negative zero
    // both give 0.
    EXPECT_EQ(EUtilities::ConvertDirection(Vector3{-0.001f, 0.0f, 7}), (Vector3{-1, 0, 1}));
    EXPECT_EQ(EUtilities::ConvertDirection(Vector2{-0.0f, -3}), (Vector2{0, -1}));
}

// A plain type of the test's own, which shows that HasNearestElement works with foreign cell types
// that have x and y.
struct Cell {
    int x;
    int y;
};

TEST(EUtilities, HasNearestElementWithinTheThreshold) {
    const std::vector<Cell> cells{{5, 5}, {0, 3}, {-4, 0}};
    struct Case {
        Cell source;
        float threshold;
        bool expected;
    };
    // The threshold is inclusive and a negative one matches nothing. In the last case INT_MAX -
    // (-4) does not fit into an int, so the differences have to be taken in a wider type.
    const Case cases[] = {
        {{0, 0}, 3.0f, true},    // exactly at the threshold
        {{0, 0}, 2.99f, false},
        {{3, 4}, 3.0f, true},    // (0, 3) is 3.16 away, (5, 5) 2.24
        {{-4, 0}, 0.0f, true},   // on a cell
        {{0, 0}, -1.0f, false},
        {{INT_MAX, INT_MAX}, 10.0f, false},  // far away, no overflow
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EUtilities::HasNearestElement(cells, c.source, c.threshold), c.expected)
            << "(" << c.source.x << ", " << c.source.y << ") within " << c.threshold;
    }
    EXPECT_FALSE(EUtilities::HasNearestElement(std::vector<Cell>{}, Cell{0, 0}, 100.0f));
}

// ---- dictionary merges ----

TEST(ExtDict, MergeNewAddsOnlyMissingKeysAndOverrideReplaces) {
    const std::map<std::string, int> second{{"a", 10}, {"c", 30}};
    std::unordered_map<std::string, int> added{{"a", 1}, {"b", 2}};
    // The destination is an unordered map and the source an ordered one, so the merge must not
    // require both to be the same type.
    ExtDict::MergeNew(added, second);
    EXPECT_EQ(added, (std::unordered_map<std::string, int>{{"a", 1}, {"b", 2}, {"c", 30}}));

    std::map<std::string, int> replaced{{"a", 1}, {"b", 2}};
    ExtDict::MergeOverride(replaced, second);
    EXPECT_EQ(replaced, (std::map<std::string, int>{{"a", 10}, {"b", 2}, {"c", 30}}));
}

TEST(ExtDict, SourceOrderDecidesBetweenRepeatedKeys) {
    // A source that may repeat a key: the first one wins a merge of new keys, the last an override.
    const std::vector<std::pair<std::string, int>> second{{"k", 1}, {"k", 2}};
    std::map<std::string, int> fresh;
    ExtDict::MergeNew(fresh, second);
    EXPECT_EQ(fresh.at("k"), 1);
    std::map<std::string, int> overridden;
    ExtDict::MergeOverride(overridden, second);
    EXPECT_EQ(overridden.at("k"), 2);
}

// ---- random picks ----

class RandomPicks : public testing_support::EngineFixture {};

TEST_F(RandomPicks, GetRandomReachesEveryIndexAndReplaysWithTheEngineSeed) {
    const Ints items{10, 20, 30, 40};
    e().random().setSeed(42);
    Ints first;
    for (int i = 0; i < 200; ++i) first.push_back(kelvaro::RandomItemGeneric<int>::GetRandom(items));
    // A range that stopped one short of the end would never return 40. With 200 draws from four
    // items, missing one by chance is practically impossible.
    for (int item : items) EXPECT_NE(std::count(first.begin(), first.end(), item), 0) << item;

    e().random().setSeed(42);
    Ints again;
    for (int i = 0; i < 200; ++i) again.push_back(kelvaro::RandomItemGeneric<int>::GetRandom(items));
    EXPECT_EQ(again, first);
}

TEST_F(RandomPicks, GetRandomOfNothingIsLoggedAndGivesTheEmptyValue) {
    // An empty list yields the default value of the element type, here an empty string and below
    // 0.
    EXPECT_EQ(kelvaro::RandomItemGeneric<std::string>::GetRandom({}), "");
    EXPECT_EQ(kelvaro::RandomItemGeneric<float>::GetRandom({}), 0.0f);
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "non-empty"), 2u);
}

TEST_F(RandomPicks, GetRandomMultipleClampsTheCount) {
    using Pick = kelvaro::RandomItemGeneric<int>;
    // Asking for five from a list of one gives one pick, with or without repeats, and a negative
    // count gives none. None of this counts as an error.
    EXPECT_EQ(Pick::GetRandomMultiple(5, true, Ints{7}), (Ints{7}));
    EXPECT_EQ(Pick::GetRandomMultiple(5, false, Ints{7}), (Ints{7}));
    EXPECT_TRUE(Pick::GetRandomMultiple(-3, true, Ints{1, 2}).empty());
    EXPECT_TRUE(Pick::GetRandomMultiple(3, true, Ints{}).empty());
    EXPECT_EQ(engine::Log::count(LogLevel::Error), 0u);
}

TEST_F(RandomPicks, GetRandomMultipleWithoutRepeatsTakesDistinctValues) {
    using Pick = kelvaro::RandomItemGeneric<std::string>;
    const std::vector<std::string> items{"a", "b", "c", "d", "e"};
    bool sawRepeat = false;
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        e().random().setSeed(seed);
        auto picks = Pick::GetRandomMultiple(4, false, items);
        ASSERT_EQ(picks.size(), 4u);
        // The first pick is the engine's first draw, the rest follow in drawing order.
        e().random().setSeed(seed);
        EXPECT_EQ(picks.front(), Pick::GetRandom(items));
        std::sort(picks.begin(), picks.end());
        EXPECT_EQ(std::adjacent_find(picks.begin(), picks.end()), picks.end()) << "seed " << seed;

        e().random().setSeed(seed);
        auto loose = Pick::GetRandomMultiple(5, true, items);
        // Sorting puts equal values side by side, where adjacent_find can see them. Five free
        // picks from five items are all different in only about 4 percent of draws, so 50 seeds
        // are ample.
        std::sort(loose.begin(), loose.end());
        sawRepeat = sawRepeat || std::adjacent_find(loose.begin(), loose.end()) != loose.end();
    }
    EXPECT_TRUE(sawRepeat) << "with repeats allowed some draw repeats a value";
}

TEST_F(RandomPicks, GetRandomMultipleWithTooFewDistinctValuesReturnsThoseItFinds) {
    // Three items hold only two different values, so the third pick cannot be met; the call has to
    // stop searching, log the shortage and return 1 and 2.
    auto picks = kelvaro::RandomItemGeneric<int>::GetRandomMultiple(3, false, Ints{1, 1, 2});
    std::sort(picks.begin(), picks.end());
    EXPECT_EQ(picks, (Ints{1, 2}));
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "distinct"), 1u);
}

TEST_F(RandomPicks, GetMixedArrayMixesInPlaceAndReplays) {
    Ints items{1, 2, 3, 4, 5, 6, 7, 8};
    e().random().setSeed(7);
    // The result is stored by value and still shares its data with the list, so it is a view and
    // not a copy. It must not be used after the list is resized or destroyed.
    const auto mixed = kelvaro::RandomItemGeneric<int>::GetMixedArray(items);
    EXPECT_EQ(mixed.data(), items.data()) << "the same array comes back";
    EXPECT_NE(items, (Ints{1, 2, 3, 4, 5, 6, 7, 8}));
    Ints sorted = items;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (Ints{1, 2, 3, 4, 5, 6, 7, 8}));

    Ints replay{1, 2, 3, 4, 5, 6, 7, 8};
    // The same seed and the same starting order must give the same mix.
    e().random().setSeed(7);
    kelvaro::RandomItemGeneric<int>::GetMixedArray(replay);
    EXPECT_EQ(replay, items);

    Ints none;
    EXPECT_TRUE(kelvaro::RandomItemGeneric<int>::GetMixedArray(none).empty());
}

// ---- shuffle ----

TEST(Shuffle, ShortListsDrawNothing) {
    for (Ints list : {Ints{}, Ints{5}}) {
        const Ints before = list;
        engine::Random rng(99);
        // Both generators start from the same seed, so their next numbers match only if the
        // shuffle took nothing from the first one.
        engine::Random untouched(99);
        Ext::Shuffle(list, rng);
        EXPECT_EQ(list, before);
        EXPECT_EQ(rng.nextUInt(), untouched.nextUInt()) << "a list of " << before.size() << " drew a number";
    }
}

TEST(Shuffle, EveryOrderIsEquallyLikely) {
    // A swap range off by one (never staying in place, or reaching past n) skews these counts.
    engine::Random rng(2024);
    std::map<Ints, int> seen;
    constexpr int rounds = 6000;
    for (int i = 0; i < rounds; ++i) {
        Ints list{1, 2, 3};
        Ext::Shuffle(list, rng);
        ++seen[list];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        // Each of the six orders is expected 1000 times. The standard deviation is about 29, so
        // the tolerance of 150 lies far outside normal scatter, and the fixed seed keeps the
        // result the same in each run.
        EXPECT_NEAR(count, rounds / 6, 150) << order[0] << order[1] << order[2];
    }
}

TEST_F(RandomPicks, ShuffleUsesItsOwnGeneratorNotTheEngines) {
    Ints list{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    Ext::Shuffle(list);  // the private generator is made here, once
    Ints sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (Ints{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // The copy is taken after the first shuffle on purpose: making the private generator may use
    // the engine's source, and only later shuffles are required to leave it alone.
    engine::Random expected = e().random();
    const Ints before = list;
    Ext::Shuffle(list);
    EXPECT_NE(list, before);
    EXPECT_EQ(e().random().nextUInt(), expected.nextUInt()) << "later shuffles leave the engine's source alone";
}

}  // namespace
