/*
 * Works out the coins of a level-end claim and whether an ad is due, keeping no state.
 */
#include "game/menus/level_end/claim_amounts.h"

#include <algorithm>
#include <cmath>

#include "game/progression/wallets/saturating.h"

namespace hexring::claim_amounts {
namespace {

std::int64_t wholeCoins(float amount) { return std::max<std::int64_t>(0, SaturatingFromFloat<std::int64_t>(std::ceil(amount))); }

}  // namespace

std::int64_t Total(std::int64_t income, float multiplier) { return wholeCoins(static_cast<float>(income) * multiplier); }

// Income 101 at 1.5 gives 50.5, so 51, which with the saved 101 makes Total's 152.
std::int64_t Extra(std::int64_t income, float multiplier) { return wholeCoins((multiplier - 1.0f) * static_cast<float>(income)); }

bool InterstitialDue(int shownLevel, int first, int interval) {
    const long long played = static_cast<long long>(shownLevel) - 1;
    if (played == first) return true;
    if (played < first || interval <= 0) return false;
    // With first 3 and interval 2, shown levels 4, 6 and 8 are due.
    return (played - first) % interval == 0;
}

}  // namespace hexring::claim_amounts
