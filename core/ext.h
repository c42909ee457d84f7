#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/math/random.h"

namespace kelvaro {

// List helpers with a private random generator of their own, apart from the engine's picks.
class Ext {
public:
    // Shuffles in place with the private generator.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(list, Rng());
    }

    // The same shuffle with a given generator: from the back, each place swaps with a random one
    // at or before it. A list of one or none draws nothing.
    template <class T>
    static void Shuffle(std::vector<T>& list, engine::Random& rng) {
        std::size_t n = list.size();
        while (n > 1) {
            const auto k = static_cast<std::size_t>(rng.range(0, static_cast<int>(n)));
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }

private:
    static constexpr std::uint64_t fallbackSeed = 0x6b656c7661726fULL;

    // Created on first use and never reseeded; seeded from the engine's source when there is one.
    static engine::Random& Rng() {
        if (!s_rng) {
            std::uint64_t seed = fallbackSeed;
            if (engine::Engine* engine = engine::Engine::tryCurrent()) {
                const std::uint64_t high = engine->random().nextUInt();
                seed = (high << 32) | engine->random().nextUInt();
            }
            s_rng.emplace(seed);
        }
        return *s_rng;
    }

    static inline std::optional<engine::Random> s_rng;
};

}  // namespace kelvaro
