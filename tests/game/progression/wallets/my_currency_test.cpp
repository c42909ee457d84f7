/*
 * Checks the short text form of coin amounts. Each Case pairs an amount with the exact text
 * expected, and the suite runs the one test body once per pair.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "game/progression/wallets/my_currency.h"

namespace {

struct Case {
    std::int64_t cash;
    const char* text;
};

class ShortNotation : public ::testing::TestWithParam<Case> {};

TEST_P(ShortNotation, WritesTheAmount) { EXPECT_EQ(hexring::MyCurrency::ConvertCurrency(GetParam().cash), GetParam().text); }

// 1250 divides to exactly 1.25 and must read 1.3k, so a tie in the last digit rounds up, not to
// the even digit.
INSTANTIATE_TEST_SUITE_P(Amounts, ShortNotation,
                         ::testing::Values(Case{0, "0"}, Case{999, "999"}, Case{1000, "1.0k"}, Case{1500, "1.5k"},
                                           // the exponent is taken before rounding
                                           Case{999'999, "1000.0k"}, Case{2'500'000, "2.5M"}, Case{1250, "1.3k"},
                                           Case{std::numeric_limits<std::int64_t>::max(), "9.2Qi"},
                                           // no logarithm for these: written out whole
                                           Case{-5, "-5"}, Case{-2'500'000, "-2500000"}));

}  // namespace
