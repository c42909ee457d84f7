/*
 * Picks a lane in two passes: the first finds the nearest live row ahead, the second its best
 * gate.
 */
#include "app/gate_lane_choice.h"

#include <cmath>
#include <optional>

namespace hexring {

float GateLaneChoice::Lane(float playerZ, std::span<const Sighting> gates) {
    std::optional<float> rowZ;
    for (const Sighting& g : gates) {
        if (g.live && g.z > playerZ && (!rowZ || g.z < *rowZ)) rowZ = g.z;
    }
    if (!rowZ) return Centre;
    const Sighting* best = nullptr;
    for (const Sighting& g : gates) {
        // With the row at 10, a gate at 10.9 competes and one at 11 does not.
        if (!g.live || g.z <= playerZ || g.z - *rowZ >= RowDepth) continue;
        if (!best || g.reward > best->reward ||
            (g.reward == best->reward && std::abs(g.x - Centre) < std::abs(best->x - Centre))) {
            best = &g;
        }
    }
    // Never null: the gate that set rowZ passes the filter above.
    return best->x;
}

}  // namespace hexring
