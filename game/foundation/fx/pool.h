#pragma once

#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
}

namespace hexring {

// A stack of scene objects waiting for reuse, kept under a holder that survives scene loads.
class Pool {
public:
    explicit Pool(std::string poolName);

    void AddElement(engine::GameObject& element);
    // An idle object, active again, or a copy of `original` named like it; then placed.
    engine::GameObject& FetchElement(engine::GameObject& original, engine::Vector3 position, engine::Quaternion rotation,
                                     engine::GameObject* parent, bool dontDestroy);
    bool Holds(const engine::GameObject& element) const;

    std::vector<engine::Ref<engine::GameObject>> poolObjects;
    engine::Ref<engine::GameObject> _poolParent;
};

}  // namespace hexring
