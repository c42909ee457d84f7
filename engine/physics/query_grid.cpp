/*
 * Keeps two records in step: the slot lists of the cells, and for each slot a placement telling
 * which lists hold it. Moving a slot undoes the stored placement before the new one is written,
 * since the old cells are found only through it.
 */
#include "engine/physics/query_grid.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

// Far enough out that no cell count overflows; everything beyond shares the edge cells.
constexpr float kEdge = 1.0e9f;

// Rounds down, not towards zero, so that cells stay equally wide across the origin: 9 falls in
// cell 2, -0.5 in cell -1.
std::int32_t cellOf(float v) {
    return static_cast<std::int32_t>(std::clamp(std::floor(v * (1.0f / QueryGrid::cellSize)), -kEdge, kEdge));
}

}  // namespace

// Inverted bounds count as wide too. 8 by 8 cells are still filed one by one; 9 by 8 make 72 and
// go on the wide list.
QueryGrid::Cells QueryGrid::cellsOf(Vector3 lo, Vector3 hi) {
    Cells c;
    if (!std::isfinite(lo.x) || !std::isfinite(lo.z) || !std::isfinite(hi.x) || !std::isfinite(hi.z)) {
        c.wide = true;
        return c;
    }
    c.x0 = cellOf(lo.x);
    c.z0 = cellOf(lo.z);
    c.x1 = cellOf(hi.x);
    c.z1 = cellOf(hi.z);
    c.wide = c.x1 < c.x0 || c.z1 < c.z0 || c.count() > maxCellsPerSlot;
    return c;
}

void QueryGrid::place(std::uint32_t slot, Vector3 lo, Vector3 hi) {
    if (slot >= _placements.size()) {
        _placements.resize(slot + 1);
        _seen.resize(slot + 1, 0u);
    }
    Placement& p = _placements[slot];
    const Cells cells = cellsOf(lo, hi);
    // A mover that stays within the same cells costs no list work.
    if (p.placed && p.cells == cells) return;
    unplace(slot, p);
    p.placed = true;
    p.cells = cells;
    if (cells.wide) {
        p.wideIndex = static_cast<std::uint32_t>(_wide.size());
        _wide.push_back(slot);
        return;
    }
    // Emptied cells stay, as movers come back to them; only far more of them than slots are let go.
    if (_cells.size() > 4 * _placements.size() + 1024) pruneEmptyCells();
    for (std::int32_t x = cells.x0; x <= cells.x1; ++x) {
        for (std::int32_t z = cells.z0; z <= cells.z1; ++z) _cells[key(x, z)].push_back(slot);
    }
}

void QueryGrid::remove(std::uint32_t slot) {
    if (slot < _placements.size()) unplace(slot, _placements[slot]);
}

void QueryGrid::unplace(std::uint32_t slot, Placement& p) {
    if (!p.placed) return;
    p.placed = false;
    if (p.cells.wide) {
        // The last wide slot fills the gap, so its stored index must follow it.
        const std::uint32_t moved = _wide.back();
        _wide[p.wideIndex] = moved;
        _placements[moved].wideIndex = p.wideIndex;
        _wide.pop_back();
        return;
    }
    for (std::int32_t x = p.cells.x0; x <= p.cells.x1; ++x) {
        for (std::int32_t z = p.cells.z0; z <= p.cells.z1; ++z) {
            const auto it = _cells.find(key(x, z));
            if (it == _cells.end()) continue;
            auto& slots = it->second;
            const auto at = std::find(slots.begin(), slots.end(), slot);
            if (at != slots.end()) {
                *at = slots.back();
                slots.pop_back();
            }
        }
    }
}

void QueryGrid::pruneEmptyCells() {
    std::erase_if(_cells, [](const auto& cell) { return cell.second.empty(); });
}

// A wide box is refused because its cell range can be empty, and `visit` would then miss the slots
// filed in cells.
bool QueryGrid::worthVisiting(Vector3 lo, Vector3 hi, std::size_t slots) const {
    const Cells box = cellsOf(lo, hi);
    return !box.wide && box.count() * 4 <= static_cast<std::int64_t>(slots);
}

}  // namespace engine::detail
