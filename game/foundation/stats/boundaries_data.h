#pragma once

#include <tuple>
#include <vector>

#include "engine/data/asset.h"
#include "game/foundation/stats/bullet_arg_boundaries.h"
#include "game/foundation/stats/gate_type.h"

namespace hexring {

// The bounds and gain factors of the three shooting stats, one row per stat.
class BoundariesData : public engine::AssetOf<BoundariesData> {
public:
    std::vector<BulletArgBoundaries> boundaries;

    static constexpr auto fields() { return std::make_tuple(engine::field("boundaries", &BoundariesData::boundaries)); }

    // The first row of the stat; a stat without a row throws std::out_of_range.
    const BulletArgBoundaries& GetBoundariesByGateType(GateType gateType) const;
};

}  // namespace hexring
