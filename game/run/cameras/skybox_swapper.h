#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/rendering/material.h"
#include "engine/scene/component_of.h"
#include "game/foundation/config/records/boss_environment.h"
#include "game/run/cameras/environment_skybox_map.h"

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
