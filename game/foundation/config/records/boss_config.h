#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/boss_environment.h"

namespace hexring {

// One boss of the boss order; a value, copied when returned.
struct BossConfig {
    std::string bossId;                 // the arena, the chest animation and the chapter map find the boss by it
    int order = 0;                      // sort key of the boss order, ascending
    std::string bossName;               // shown on the boss HUD and the chapter map
    float healthMultiplier = 0.0f;      // factor on the boss's health
    std::string sagaMapActive;          // chapter-map picture while it is the current boss (resource path)
    std::string sagaMapDisabled;        // chapter-map picture otherwise (resource path)
    int skinnedMeshVisualIndex = 0;     // carried, not read
    int bossPrefabIndex = 0;            // carried, not read
    BossEnvironment bossEnvironment{};  // arena theme
    std::string chestReward;            // the chest queued when it dies

    bool operator==(const BossConfig&) const = default;
    static constexpr auto fields() {
        using S = BossConfig;
        return std::make_tuple(
            engine::field("bossId", &S::bossId), engine::field("order", &S::order),
            engine::field("bossName", &S::bossName), engine::field("healthMultiplier", &S::healthMultiplier),
            engine::field("sagaMapActive", &S::sagaMapActive), engine::field("sagaMapDisabled", &S::sagaMapDisabled),
            engine::field("skinnedMeshVisualIndex", &S::skinnedMeshVisualIndex),
            engine::field("bossPrefabIndex", &S::bossPrefabIndex),
            engine::field("bossEnvironment", &S::bossEnvironment), engine::field("chestReward", &S::chestReward));
    }
};

}  // namespace hexring
