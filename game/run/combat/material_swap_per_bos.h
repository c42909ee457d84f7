#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/ref.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/scene/component_of.h"
#include "game/foundation/config/records/boss_environment.h"
#include "game/run/combat/materials_per_boss.h"

namespace hexring {

// Gives level objects the material of the current boss arena's theme at every level creation.
class MaterialSwapPerBos : public engine::ComponentOf<MaterialSwapPerBos> {
public:
    std::vector<MaterialsPerBoss> materialsPerBosses;
    std::vector<engine::Ref<engine::Renderer>> renderers;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("materialsPerBosses", &MaterialSwapPerBos::materialsPerBosses),
                               engine::field("renderers", &MaterialSwapPerBos::renderers));
    }

    void LevelCreated();
    // The first theme that lists the environment; none when no theme does.
    std::shared_ptr<engine::Material> FindMaterialForEnvironment(BossEnvironment environment) const;

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace hexring
