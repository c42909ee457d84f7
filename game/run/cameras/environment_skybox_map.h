/*
 * Pairs one sky material with the boss environments that use it, as an entry of the skybox
 * swapper.
 */
#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "engine/rendering/material.h"
#include "game/foundation/config/records/boss_environment.h"

namespace hexring {

// The sky of some boss environments.
struct EnvironmentSkyboxMap {
    // If two entries list the same environment, the earlier one in the swapper's list wins.
    std::vector<BossEnvironment> bossEnvironment;
    std::shared_ptr<engine::Material> skyboxMaterial;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("bossEnvironment", &EnvironmentSkyboxMap::bossEnvironment),
                               engine::field("skyboxMaterial", &EnvironmentSkyboxMap::skyboxMaterial));
    }
};

}  // namespace hexring
