/*
 * Searches the loaded scenes by walking each root's tree and gathering handles to objects whose
 * tag matches. Both public calls share one search; findFirst sets a flag that ends it at the first
 * match, and findAll lets it run through.
 */
#include "engine/scene/tagged_objects.h"

#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Stops at the first match when `first` is set.
bool collect(GameObject& object, std::string_view tag, bool includeInactive, bool first,
             std::vector<Ref<GameObject>>& out) {
    // An inactive object's descendants are inactive too, so the whole branch can be left out.
    if (object.isDestroyed() || (!includeInactive && !object.activeInHierarchy())) return false;
    if (object.compareTag(tag)) {
        out.emplace_back(object);
        if (first) return true;
    }
    for (const auto& child : object.children()) {
        // True climbs through the levels above and ends the whole search; without `first` it is
        // never returned.
        if (collect(*child, tag, includeInactive, first, out)) return true;
    }
    return false;
}

std::vector<Ref<GameObject>> find(std::string_view tag, bool includeInactive, bool first) {
    std::vector<Ref<GameObject>> out;
    auto* engine = Engine::tryCurrent();
    if (!engine) return out;
    for (Scene* scene : engine->scenes().loadedScenes()) {
        if (!scene) continue;
        for (const auto& root : scene->roots()) {
            if (collect(*root, tag, includeInactive, first, out)) return out;
        }
    }
    return out;
}

}  // namespace

std::vector<Ref<GameObject>> TaggedObjects::findAll(std::string_view tag, bool includeInactive) {
    return find(tag, includeInactive, false);
}

Ref<GameObject> TaggedObjects::findFirst(std::string_view tag, bool includeInactive) {
    auto found = find(tag, includeInactive, true);
    return found.empty() ? Ref<GameObject>() : found.front();
}

}  // namespace engine
