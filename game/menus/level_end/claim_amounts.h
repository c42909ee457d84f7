#pragma once

#include <array>
#include <cstdint>

namespace hexring::claim_amounts {

// The level-end claim's sums, in single precision as the multipliers are, then held to 64 bits
// and never below 0: a claim never takes coins.

// What the claim pays in all: ceil(income x multiplier).
std::int64_t Total(std::int64_t income, float multiplier);
// What it pays beyond the income already saved: ceil((multiplier - 1) x income).
std::int64_t Extra(std::int64_t income, float multiplier);

// The claimed coins in the icons that fly them in: `parts` equal shares and the remainder.
template <int parts>
std::array<std::int64_t, parts + 1> FlyInParts(std::int64_t earned) {
    std::array<std::int64_t, parts + 1> out{};
    for (int i = 0; i < parts; ++i) out[static_cast<std::size_t>(i)] = earned / parts;
    out[parts] = earned % parts;
    return out;
}

// Whether the interstitial schedule asks for an ad once the shown level has moved on to
// `shownLevel`: after playing `first`, then every `interval` levels (0: after `first` only).
bool InterstitialDue(int shownLevel, int first, int interval);

}  // namespace hexring::claim_amounts
