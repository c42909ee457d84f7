/*
 * Hands a collected shard to the first layer in the game manager's list, or hides it when there is
 * none.
 */
#include "game/run/course/crystals/collectable_crystal_shard.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "game/run/course/inter_layer_base.h"
#include "game/run/game_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<CollectableCrystalShard> componentType("CollectableCrystalShard");

// Relies on the manager keeping the nearest layer ahead at the front. No manager and an empty list
// both give null.
InterLayerBase* LayerAhead() {
    const GameManager* manager = GameManager::Instance();
    if (!manager || manager->interLayers().empty()) return nullptr;
    return manager->interLayers().front().get();
}

// Levels place a spell-slot layer after every crystal; a level that does not is reported once.
void ReportNoLayer() {
    // Shared by all shards, so twenty shards landing without a layer in one scene log a single
    // error.
    static int reportedScene = -1;
    const int scene = engine::Engine::current().scenes().activeScene().handle();
    if (scene == reportedScene) return;
    reportedScene = scene;
    engine::Log::error("A crystal shard was collected with no spell-slot layer ahead; such shards are hidden");
}

}  // namespace

void CollectableCrystalShard::Collect() {
    if (_isCollected) return;
    // Set before the shard is handed on, so a repeated call cannot register it twice.
    _isCollected = true;
    gameObject().setParent(nullptr, true);
    InterLayerBase* layer = LayerAhead();
    if (!layer) {
        ReportNoLayer();
        gameObject().setActive(false);
        return;
    }
    layer->RegisterElement(*this, {});
}

}  // namespace hexring
