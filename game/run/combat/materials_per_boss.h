#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "engine/rendering/material.h"
#include "game/foundation/config/records/boss_environment.h"

namespace hexring {

// One theme of a level object's look: the material it takes in these boss environments.
struct MaterialsPerBoss {
    std::vector<BossEnvironment> bossEnvironments;
    std::shared_ptr<engine::Material> material;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("bossEnvironments", &MaterialsPerBoss::bossEnvironments),
                               engine::field("material", &MaterialsPerBoss::material));
    }
};

}  // namespace hexring
