#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/chest_remote_reward.h"
#include "game/foundation/config/records/chest_type.h"

namespace hexring {

// One chest kind with its prize lines.
struct ChestConfig {
    std::string chestId;          // the id chests are queued and found by
    std::string chestVisualName;  // carried onto the built chest
    ChestType chestType{};        // rarity: picks the opening animation and the icons
    std::vector<ChestRemoteReward> rewards;

    bool operator==(const ChestConfig&) const = default;
    static constexpr auto fields() {
        using S = ChestConfig;
        return std::make_tuple(engine::field("chestId", &S::chestId),
                               engine::field("chestVisualName", &S::chestVisualName),
                               engine::field("chestType", &S::chestType), engine::field("rewards", &S::rewards));
    }
};

}  // namespace hexring
