/*
 * Routes pooled scene objects to one Pool per string id. Both AddElement and FetchElement go
 * through poolOf, which creates the map and the pool on first use, so neither depends on Init
 * having run.
 */
#include "game/foundation/fx/pool_manager.h"

#include "engine/scene/startup_hooks.h"

namespace hexring {
namespace {

const engine::StartupHook initHook(engine::StartupPhase::BeforeSceneLoad, "PoolManager.Init", &PoolManager::Init);

Pool& poolOf(const std::string& id) {
    if (!PoolManager::idPoolPair) PoolManager::idPoolPair.emplace();
    auto& pools = *PoolManager::idPoolPair;
    auto it = pools.find(id);
    if (it == pools.end()) it = pools.emplace(id, std::make_unique<Pool>(id)).first;
    return *it->second;
}

}  // namespace

// Emplacing replaces any map already there, along with its pools.
void PoolManager::Init() { idPoolPair.emplace(); }

void PoolManager::AddElement(const std::string& id, engine::GameObject& element) {
    Pool& pool = poolOf(id);
    // An object stacked twice could be lent to two callers at once.
    if (!pool.Holds(element)) pool.AddElement(element);
}

engine::GameObject& PoolManager::FetchElement(const std::string& id, engine::GameObject& original,
                                              engine::Vector3 position, engine::Quaternion rotation,
                                              engine::GameObject* parent) {
    return poolOf(id).FetchElement(original, position, rotation, parent, true);
}

}  // namespace hexring
