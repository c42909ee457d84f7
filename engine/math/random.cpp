/*
 * Turns raw 64-bit generator output into doubles, floats and bounded integers; setSeed restarts
 * the sequence, and each draw advances it.
 */
#include "engine/math/random.h"

namespace engine {

void Random::setSeed(std::uint64_t seed) {
    _seed = seed;
    _generator.seed(seed);
}

// The top 53 bits fill a double's precision, and scaling by 2^-53 keeps the result below 1.
double Random::nextDouble() { return static_cast<double>(_generator() >> 11) * (1.0 / 9007199254740992.0); }

float Random::value() { return static_cast<float>(static_cast<double>(_generator() >> 40) / 16777215.0); }

int Random::range(int min, int max) {
    // An empty range consumes no draw.
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    // With span 10, limit ends on a multiple of 10, so the last few raw values are redrawn.
    do {
        r = _generator();
    } while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace engine
