#pragma once

#include <tuple>
#include <vector>

#include "engine/scene/component_of.h"
#include "game/run/course/crystals/crystal_skin.h"

namespace hexring {

// Dresses a crystal for the current boss arena and the crystal offers accepted this chapter, at
// creation and again whenever an accepted offer evolves the crystals.
class CrystalSkinAdjuster : public engine::ComponentOf<CrystalSkinAdjuster> {
public:
    std::vector<CrystalSkin> allSkins;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("allSkins", &CrystalSkinAdjuster::allSkins));
    }

    void AdjustSkin();

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace hexring
