#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"

namespace kelvaro {

// Random picks from an array, drawn from the engine's seeded random source so a seed replays
// the same picks.
template <class T>
class RandomItemGeneric {
public:
    // An element at a random index; an empty array is logged and gives T{}.
    static T GetRandom(std::span<const T> array) {
        if (array.empty()) {
            engine::Log::error("RandomItemGeneric::GetRandom needs a non-empty array");
            return T{};
        }
        return array[static_cast<std::size_t>(RandomIndex(array.size()))];
    }

    // `count` picks (clamped to [0, length]) in drawing order. Without repeats a pick equal to
    // one already taken is drawn again, and no more picks are made than there are distinct
    // values (the shortfall is logged).
    static std::vector<T> GetRandomMultiple(int count, bool canRepeat, std::span<const T> array) {
        const int length = static_cast<int>(std::min<std::size_t>(array.size(), static_cast<std::size_t>(INT32_MAX)));
        count = std::clamp(count, 0, length);
        std::vector<T> picks;
        picks.reserve(static_cast<std::size_t>(count));
        if (!canRepeat) {
            const int distinct = DistinctCount(array);
            if (distinct < count) {
                engine::Log::error("RandomItemGeneric::GetRandomMultiple: " + std::to_string(count) +
                                   " picks without repeats asked of only " + std::to_string(distinct) +
                                   " distinct values; returning those");
                count = distinct;
            }
        }
        while (static_cast<int>(picks.size()) < count) {
            T pick = GetRandom(array);
            if (!canRepeat && std::find(picks.begin(), picks.end(), pick) != picks.end()) continue;
            picks.push_back(std::move(pick));
        }
        return picks;
    }

    // Mixes the array in place (each index in turn swaps with a random one) and returns it.
    static std::span<T> GetMixedArray(std::span<T> array) {
        for (std::size_t i = 0; i < array.size(); ++i) {
            using std::swap;
            swap(array[i], array[static_cast<std::size_t>(RandomIndex(array.size()))]);
        }
        return array;
    }

private:
    static int RandomIndex(std::size_t length) {
        engine::Engine* engine = engine::Engine::tryCurrent();
        if (!engine) {
            engine::Log::error("RandomItemGeneric needs the engine's random source; picking the first element");
            return 0;
        }
        return engine->random().range(0, static_cast<int>(std::min<std::size_t>(length, INT32_MAX)));
    }

    // Counted with the same equality the picks are checked with, so the loop above always ends.
    static int DistinctCount(std::span<const T> array) {
        std::vector<const T*> seen;
        for (const T& item : array) {
            const bool known = std::any_of(seen.begin(), seen.end(), [&](const T* s) { return *s == item; });
            if (!known) seen.push_back(&item);
        }
        return static_cast<int>(seen.size());
    }
};

}  // namespace kelvaro
