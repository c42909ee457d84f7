/*
 * Pairs a scenery object with the boss environments it belongs to, as one configurable entry of
 * the scenery swapper.
 */
#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "engine/data/ref_json.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "game/foundation/config/records/boss_environment.h"

namespace hexring {

// Scenery shown for some boss environments.
struct EnvironmentMap {
    // An empty list matches no environment, so the swapper keeps that object hidden.
    std::vector<BossEnvironment> bossEnvironments;
    // May be null; the swapper then skips the entry.
    engine::Ref<engine::GameObject> visualRoot;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("bossEnvironments", &EnvironmentMap::bossEnvironments),
                               engine::field("visualRoot", &EnvironmentMap::visualRoot));
    }
};

}  // namespace hexring
