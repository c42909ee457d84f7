/*
 * Keeps idle scene objects on a stack and hands them out again, cloning the original when the top
 * of the stack has nothing usable. AddElement parks and deactivates an object; FetchElement wakes
 * or clones one, places it and moves it to the caller's parent.
 */
#include "game/foundation/fx/pool.h"

#include "engine/data/object_document.h"
#include "engine/scene/game_object.h"

namespace hexring {

Pool::Pool(std::string poolName) {
    auto& holder = engine::GameObject::create("Pool_" + poolName);
    holder.dontDestroyOnLoad();
    _poolParent = engine::Ref<engine::GameObject>(holder);
}

bool Pool::Holds(const engine::GameObject& element) const {
    for (const auto& o : poolObjects) {
        // Compares addresses, so an equal-looking copy does not count as held.
        if (o.get() == &element) return true;
    }
    return false;
}

void Pool::AddElement(engine::GameObject& element) {
    poolObjects.emplace_back(element);
    if (auto* holder = _poolParent.get()) element.setParent(holder);
    element.setActive(false);
}

engine::GameObject& Pool::FetchElement(engine::GameObject& original, engine::Vector3 position, engine::Quaternion rotation,
                                       engine::GameObject* parent, bool dontDestroy) {
    engine::GameObject* object = nullptr;
    if (!poolObjects.empty()) {
        // The entry may be empty if its object was destroyed while idle. It is popped all the
        // same, and the call falls through to a clone.
        object = poolObjects.back().get();
        poolObjects.pop_back();
        if (object) object->setActive(true);
    }
    if (!object) {
        object = &engine::ObjectDocument::clone(original);
        if (dontDestroy) object->dontDestroyOnLoad();
        object->setName(original.name());
    }
    object->transform().setPosition(position);
    object->transform().setRotation(rotation);
    object->setParent(parent);
    return *object;
}

}  // namespace hexring
