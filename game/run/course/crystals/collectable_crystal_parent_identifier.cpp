/*
 * Gives the direct children of a shard group their shard components, so that the group's shards
 * can be found and collected as such.
 */
#include "game/run/course/crystals/collectable_crystal_parent_identifier.h"

#include <memory>
#include <vector>

#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "game/run/course/crystals/collectable_crystal_shard.h"

namespace hexring {
namespace {

const engine::ComponentType<CollectableCrystalParentIdentifier> componentType("CollectableCrystalParentIdentifier");

}  // namespace

void CollectableCrystalParentIdentifier::AddCrystalShards() {
    // Copied first: adding components must not disturb the walk.
    const std::vector<std::shared_ptr<engine::GameObject>> children = gameObject().children();
    for (const auto& child : children) {
        // Destroyed children may still be in the copied list and are skipped. Children that have
        // the component keep it, so a second run adds nothing.
        if (!child->isDestroyed() && !child->getComponent<CollectableCrystalShard>())
            child->addComponent<CollectableCrystalShard>();
    }
}

}  // namespace hexring
