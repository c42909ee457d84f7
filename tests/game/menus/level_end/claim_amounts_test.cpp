/*
 * Pins down the arithmetic behind the level-end claim with tables of cases: the total and the
 * extra paid for a multiplier, the split of an amount into shares for the fly-in, and the levels
 * after which an interstitial is due. The functions are called directly, with no engine running.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "game/menus/level_end/claim_amounts.h"

namespace {

namespace claim = hexring::claim_amounts;

struct ClaimCase {
    std::int64_t income;
    float multiplier;
    std::int64_t total;
    std::int64_t extra;
};

// In 32 bits the first two rows went negative: a claim that took coins away.
TEST(ClaimAmounts, TotalsAndExtrasRoundUpHoldTo64BitsAndNeverGoBelowZero) {
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    // 1001 x 1.5 is 1501.5, rounded up to 1502, which leaves 501 extra. A multiplier below one
    // gives no extra, never a negative one. At the top of the range the extra is still the full
    // amount, although the capped total minus the income would be 0.
    for (const ClaimCase& c : {ClaimCase{3'000'000'000, 2.0f, 6'000'000'000, 3'000'000'000},
                               ClaimCase{1000, 0.5f, 500, 0},
                               ClaimCase{1000, 3.0f, 3000, 2000},
                               ClaimCase{1000, 1.0f, 1000, 0},
                               ClaimCase{1001, 1.5f, 1502, 501},
                               ClaimCase{0, 5.0f, 0, 0},
                               ClaimCase{most, 2.0f, most, most},
                               ClaimCase{1000, -2.0f, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.income << " x " << c.multiplier);
        EXPECT_EQ(claim::Total(c.income, c.multiplier), c.total);
        EXPECT_EQ(claim::Extra(c.income, c.multiplier), c.extra);
    }
}

TEST(ClaimAmounts, TheFlyInSendsFiveEqualSharesAndTheRest) {
    using Parts = std::array<std::int64_t, 6>;
    EXPECT_EQ(claim::FlyInParts<5>(2000), (Parts{400, 400, 400, 400, 400, 0}));
    // The rest sits in the last element, so the parts add up to the whole: 5 * 1 + 2 = 7. An
    // amount below five travels entirely in the rest.
    EXPECT_EQ(claim::FlyInParts<5>(7), (Parts{1, 1, 1, 1, 1, 2}));
    EXPECT_EQ(claim::FlyInParts<5>(3), (Parts{0, 0, 0, 0, 0, 3}));
}

struct Schedule {
    int played;
    int first;
    int interval;
    bool due;
};

// The shown level has moved on: the level played is one below it.
TEST(ClaimAmounts, InterstitialsFollowTheFirstLevelAndTheInterval) {
    // With first 3 and interval 2, level 7 is due because 7 - 3 is a multiple of 2, and level 8 is
    // not. An interval of 0 leaves only the first level due.
    for (const Schedule& s : {Schedule{2, 3, 2, false}, Schedule{3, 3, 2, true}, Schedule{4, 3, 2, false},
                              Schedule{5, 3, 2, true}, Schedule{7, 3, 2, true}, Schedule{8, 3, 2, false},
                              Schedule{3, 3, 0, true}, Schedule{4, 3, 0, false}, Schedule{5, 3, 0, false},
                              Schedule{5, 3, -2, false}, Schedule{1, 0, 1, true}, Schedule{0, 0, 1, true}}) {
        EXPECT_EQ(claim::InterstitialDue(s.played + 1, s.first, s.interval), s.due)
            << "played " << s.played << ", first " << s.first << ", interval " << s.interval;
    }
}

}  // namespace
