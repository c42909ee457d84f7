#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's seeded random source. The generator is fully specified by the standard and the
// mapping to ranges is our own, so a seed gives the same picks on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { setSeed(seed); }

    void setSeed(std::uint64_t seed);
    std::uint64_t seed() const { return _seed; }

    std::uint32_t nextUInt() { return static_cast<std::uint32_t>(_generator()); }
    // [0, 1)
    double nextDouble();
    // [0, 1]
    float value();
    // [min, max) for integers; min when max <= min.
    int range(int min, int max);
    // [min, max] for floats.
    float range(float min, float max);

private:
    std::uint64_t _seed = 0;
    std::mt19937_64 _generator;
};

}  // namespace engine
