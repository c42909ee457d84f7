#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/component_of.h"
#include "engine/rendering/material.h"
#include "game/foundation/boss_environment.h"
#include "game/run/environment_skybox_map.h"

namespace hexring {

// The sky of the current boss's environment; the next chapter's once the beaten boss's chest
// animation begins.
class SkyboxSwapper : public engine::ComponentOf<SkyboxSwapper> {
public:
    std::vector<EnvironmentSkyboxMap> skyboxMaterials;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("skyboxMaterials", &SkyboxSwapper::skyboxMaterials));
    }

    // The first entry listing `environment`; none is logged and gives null.
    std::shared_ptr<engine::Material> MaterialFor(BossEnvironment environment) const;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void OnBossEndAnimationStarted();
};

}  // namespace hexring
