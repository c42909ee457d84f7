#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/ref.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/scene/component_of.h"

namespace hexring {

// Gives a spell gate the look of the last spell-gate offer step accepted; again whenever an offer
// evolves the spell gates.
class SpellGateSkinAdjuster : public engine::ComponentOf<SpellGateSkinAdjuster> {
public:
    engine::Ref<engine::MeshRenderer> gateRenderer;
    std::vector<std::shared_ptr<engine::Material>> allSkins;

    static constexpr auto fields() {
        using A = SpellGateSkinAdjuster;
        return std::make_tuple(engine::field("gateRenderer", &A::gateRenderer), engine::field("allSkins", &A::allSkins));
    }

    void Adjust();

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace hexring
