/*
 * Hands out shared assets through one helper that returns the live cached asset or loads it from
 * its path. Only a successful load is cached, so after a failure the next call tries again, and
 * callers must be ready for null.
 */
#include "game/foundation/data/scriptable_object_manager.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/data/icon_data.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/foundation/stats/boundaries_data.h"
#include "game/run/combat/factory_prefabs_so.h"

namespace hexring {
namespace {

template <class T>
T* cached(engine::Ref<T>& cache, const char* path, bool* loadedNow = nullptr) {
    if (T* asset = cache.get()) return asset;
    T* asset = engine::Engine::current().resources().load<T>(path);
    if (asset) cache = engine::Ref<T>(*asset);
    // Left untouched on a cache hit, so the caller has to start it at false.
    if (loadedNow) *loadedNow = asset != nullptr;
    return asset;
}

}  // namespace

SpellDataSo* ScriptableObjectManager::SpellData() {
    bool loadedNow = false;
    SpellDataSo* data = cached(_spellData, ConstValues::SpellDataPath, &loadedNow);
    // Runs once per load, not per call; the flag being true also guarantees that `data` is not
    // null.
    if (loadedNow) data->Init();
    else if (!data) engine::Log::error("The spell data is missing (" + std::string(ConstValues::SpellDataPath) + ")");
    return data;
}

hexring::IconData* ScriptableObjectManager::IconData() { return cached(_iconData, ConstValues::IconDataPath); }

hexring::BoundariesData* ScriptableObjectManager::BoundariesData() {
    return cached(_boundariesData, ConstValues::BoundariesDataPath);
}

FactoryPrefabsSO* ScriptableObjectManager::FactoryPrefabs() { return cached(_factoryPrefabs, ConstValues::FactoryPrefabsPath); }

}  // namespace hexring
