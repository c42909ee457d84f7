#pragma once

#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/scene/game_object.h"

namespace engine {

// Scene objects by tag, in the loaded scenes (the active one, then the one that survives loads),
// each scene's objects depth first in hierarchy order.
class TaggedObjects {
public:
    // Every object that carries `tag`; inactive ones too when asked.
    static std::vector<Ref<GameObject>> findAll(std::string_view tag, bool includeInactive = false);
    // The first of them, or an empty handle.
    static Ref<GameObject> findFirst(std::string_view tag, bool includeInactive = false);
};

}  // namespace engine
