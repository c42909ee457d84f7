/*
 * Turns the listed layer masks into one ignore flag per pair of layers, set on the given
 * `Physics`.
 */
#include "engine/physics/physics_settings.h"

#include <string>

#include "engine/data/asset_types.h"
#include "engine/log.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

const AssetType<PhysicsSettings> assetType("PhysicsSettings");

}  // namespace

void PhysicsSettings::applyTo(Physics& physics) const {
    for (const auto& entry : layerCollisions) {
        if (entry.layer < 0 || entry.layer >= Physics::layerCount) {
            Log::error("The layer matrix names layer " + std::to_string(entry.layer) + ", which is no layer (0 to 31)");
            continue;
        }
        for (int other = 0; other < Physics::layerCount; ++other) {
            // A mask of 5 (binary 101) meets layers 0 and 2. The cast makes -1 all ones, so that
            // it meets every layer.
            const bool meets = (static_cast<unsigned>(entry.mask) >> other) & 1u;
            physics.ignoreLayerCollision(entry.layer, other, !meets);
        }
    }
}

}  // namespace engine
