/*
 * Each enabling picks one index and walks the whole list, activating the entry at that index and
 * deactivating the others; an empty list is left alone.
 */
#include "game/run/effects/random_active_object.h"

#include <cstddef>

#include "engine/engine.h"
#include "engine/scene/component_types.h"

namespace hexring {
namespace {

const engine::ComponentType<RandomActiveObject> componentType("RandomActiveObject");

}  // namespace

void RandomActiveObject::onEnable() {
    if (objects.empty()) return;
    // An override at or past the list's size matches no entry, so every live object ends up
    // inactive.
    const int chosen = overrideIndex >= 0 ? overrideIndex
                                          : engine::Engine::current().random().range(0, static_cast<int>(objects.size()));
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (engine::GameObject* object = objects[i].get()) object->setActive(static_cast<int>(i) == chosen);
    }
}

}  // namespace hexring
