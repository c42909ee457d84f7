#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/data/asset.h"
#include "engine/data/json_field.h"

namespace engine {

class Physics;

// The project's layer matrix: each listed layer meets only the layers of its mask, both ways;
// a layer not listed meets every layer. Loaded from `resourcePath` at start-up when it exists.
class PhysicsSettings : public AssetOf<PhysicsSettings> {
public:
    static constexpr const char* resourcePath = "Settings/Physics";

    struct LayerCollision {
        int layer = 0;
        std::string name;  // for the reader of the file
        int mask = -1;     // bit n: meets layer n

        static constexpr auto fields() {
            return std::make_tuple(field("layer", &LayerCollision::layer), field("name", &LayerCollision::name),
                                   field("mask", &LayerCollision::mask));
        }
    };

    std::vector<LayerCollision> layerCollisions;

    static constexpr auto fields() {
        return std::make_tuple(field("layerCollisions", &PhysicsSettings::layerCollisions));
    }

    // A layer outside 0..31 is logged and left out.
    void applyTo(Physics& physics) const;
};

}  // namespace engine
