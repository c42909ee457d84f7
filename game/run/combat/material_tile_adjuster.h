#pragma once

#include <string>
#include <tuple>

#include "engine/ref.h"
#include "engine/rendering/material_property_block.h"
#include "engine/rendering/renderer.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"

namespace hexring {

// Sets a tiling value on a track segment's renderer, without touching the shared material, and
// mirrors every second segment along the course so that their texture joins up.
class MaterialTileAdjuster : public engine::ComponentOf<MaterialTileAdjuster> {
public:
    engine::Ref<engine::Renderer> renderer;
    // The shader property that takes `value`.
    std::string propertyName;
    float value = 0.0f;
    // The segment whose place among its siblings decides the mirroring.
    engine::Ref<engine::GameObject> parent;

    static constexpr auto fields() {
        using M = MaterialTileAdjuster;
        return std::make_tuple(engine::field("renderer", &M::renderer), engine::field("propertyName", &M::propertyName),
                               engine::field("value", &M::value), engine::field("parent", &M::parent));
    }

    // Mirrors this object along z when `parent` sits at an odd place among its siblings.
    void CheckDirection();

protected:
    void start() override;

private:
    engine::MaterialPropertyBlock _propertyBlock;
};

}  // namespace hexring
