#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/vector3.h"

namespace engine::detail {

// Slots bucketed by the cells of the ground plane (x and z) their bounds cover, so that a query
// looks only at what lies near it. Bounds over too many cells, or not finite, go on a list that
// every visit takes in.
class QueryGrid {
public:
    static constexpr float cellSize = 4.0f;
    static constexpr std::int64_t maxCellsPerSlot = 64;

    // Puts `slot` where bounds `lo`..`hi` lie, moving it if it was elsewhere.
    void place(std::uint32_t slot, Vector3 lo, Vector3 hi);
    void remove(std::uint32_t slot);

    // Whether visiting the cells of a box is cheaper than looking at every one of `slots` slots.
    bool worthVisiting(Vector3 lo, Vector3 hi, std::size_t slots) const;
    // Calls `f(slot)` once for each slot placed in a cell the box meets, and for each wide one.
    template <class F>
    void visit(Vector3 lo, Vector3 hi, F&& f) {
        if (++_round == 0) {
            std::fill(_seen.begin(), _seen.end(), 0u);
            _round = 1;
        }
        const Cells box = cellsOf(lo, hi);
        for (std::int32_t x = box.x0; x <= box.x1; ++x) {
            for (std::int32_t z = box.z0; z <= box.z1; ++z) {
                const auto it = _cells.find(key(x, z));
                if (it == _cells.end()) continue;
                for (const std::uint32_t slot : it->second) {
                    if (_seen[slot] == _round) continue;
                    _seen[slot] = _round;
                    f(slot);
                }
            }
        }
        for (const std::uint32_t slot : _wide) f(slot);
    }

private:
    struct Cells {
        std::int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool wide = false;
        std::int64_t count() const {
            return (static_cast<std::int64_t>(x1) - x0 + 1) * (static_cast<std::int64_t>(z1) - z0 + 1);
        }
        bool operator==(const Cells&) const = default;
    };
    struct Placement {
        bool placed = false;
        Cells cells;
        std::uint32_t wideIndex = 0;
    };

    static Cells cellsOf(Vector3 lo, Vector3 hi);
    static std::uint64_t key(std::int32_t x, std::int32_t z) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
    }
    void unplace(std::uint32_t slot, Placement& p);
    void pruneEmptyCells();

    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> _cells;
    std::vector<Placement> _placements;  // by slot
    std::vector<std::uint32_t> _wide;
    std::vector<std::uint32_t> _seen;  // by slot: the visit that last took it in
    std::uint32_t _round = 0;
};

}  // namespace engine::detail
