#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "engine/data/ref_json.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "game/foundation/config/records/boss_environment.h"

namespace hexring {

// A crystal's looks for some boss environments, one per count of crystal offers accepted.
struct CrystalSkin {
    std::vector<engine::Ref<engine::GameObject>> gameObjects;
    std::vector<BossEnvironment> environment;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("gameObjects", &CrystalSkin::gameObjects),
                               engine::field("environment", &CrystalSkin::environment));
    }
};

}  // namespace hexring
