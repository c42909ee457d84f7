/*
 * Hands out shared data assets through one helper that tries the cached reference first and loads
 * from the resource path otherwise.
 */
#include "game/foundation/scriptable_object_manager.h"

#include "engine/engine.h"
#include "game/foundation/boundaries_data.h"
#include "game/foundation/const_values.h"
#include "game/foundation/icon_data.h"

namespace hexring {
namespace {

template <class T>
T* cached(engine::Ref<T>& cache, const char* path) {
    if (T* asset = cache.get()) return asset;
    T* asset = engine::Engine::current().resources().load<T>(path);
    // A failed load leaves the cache as it was, so the next call tries again.
    if (asset) cache = engine::Ref<T>(*asset);
    return asset;
}

}  // namespace

hexring::IconData* ScriptableObjectManager::IconData() { return cached(_iconData, ConstValues::IconDataPath); }

hexring::BoundariesData* ScriptableObjectManager::BoundariesData() {
    return cached(_boundariesData, ConstValues::BoundariesDataPath);
}

}  // namespace hexring
