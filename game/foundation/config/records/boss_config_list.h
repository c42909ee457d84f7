/*
 * Wraps the vector of bosses in a one-field record that BossOrderRemoteData nests as its default
 * properties.
 */
#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/boss_config.h"

namespace hexring {

// The boss order as edited.
struct BossConfigList {
    // Position here need not be the boss order; each entry's order field is the sort key.
    std::vector<BossConfig> bossConfigs;

    bool operator==(const BossConfigList&) const = default;
    static constexpr auto fields() {
        using S = BossConfigList;
        return std::make_tuple(engine::field("bossConfigs", &S::bossConfigs));
    }
};

}  // namespace hexring
