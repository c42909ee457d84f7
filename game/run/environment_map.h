/*
 * Plain data that ties a list of boss environments to one scene object; nothing here shows or
 * hides that object, which is left to the code that holds the entry.
 */
#pragma once

#include <tuple>
#include <vector>

#include "engine/game_object.h"
#include "engine/json_field.h"
#include "engine/ref.h"
#include "engine/ref_json.h"
#include "game/foundation/boss_environment.h"

namespace hexring {

// Scenery shown for some boss environments.
struct EnvironmentMap {
    std::vector<BossEnvironment> bossEnvironments;
    engine::Ref<engine::GameObject> visualRoot;

    // The strings are the names the data is matched by, so they must stay in step with the stored
    // documents.
    static constexpr auto fields() {
        return std::make_tuple(engine::field("bossEnvironments", &EnvironmentMap::bossEnvironments),
                               engine::field("visualRoot", &EnvironmentMap::visualRoot));
    }
};

}  // namespace hexring
