/*
 * Takes a root object out of a scene's list and hands the owning pointer to the caller, or null if
 * absent.
 */
#include "engine/scene.h"

#include <algorithm>

#include "engine/game_object.h"

namespace engine {

std::shared_ptr<GameObject> Scene::removeRoot(const GameObject& object) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == _roots.end()) return nullptr;
    auto self = std::move(*it);
    _roots.erase(it);
    return self;
}

}  // namespace engine
