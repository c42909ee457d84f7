#include "engine/scene/scene.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/game_object.h"

namespace engine {

std::shared_ptr<GameObject> Scene::removeRoot(const GameObject& object) {
    // From the back: the newest roots are the ones that come and go.
    auto it = std::find_if(_roots.rbegin(), _roots.rend(), [&](const auto& p) { return p.get() == &object; });
    if (it == _roots.rend()) return nullptr;
    auto self = std::move(*it);
    _roots.erase(std::next(it).base());
    return self;
}

}  // namespace engine
