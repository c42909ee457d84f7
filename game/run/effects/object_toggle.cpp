/*
 * Switches three lists of objects so that one look shows at a time, skipping references that are
 * empty.
 */
#include "game/run/effects/object_toggle.h"

#include "engine/scene/component_types.h"

namespace hexring {
namespace {

const engine::ComponentType<ObjectToggle> componentType("ObjectToggle");

void show(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
    for (const auto& ref : objects) {
        if (engine::GameObject* object = ref.get()) object->setActive(shown);
    }
}

}  // namespace

void ObjectToggle::SetToggle(bool a) {
    show(activeObjects, a);
    show(deactiveObjects, !a);
    // The last call wins: an object also listed under another look ends hidden here, yet shown by
    // Disable.
    show(disableObjects, false);
}

void ObjectToggle::Disable() {
    show(activeObjects, false);
    show(deactiveObjects, false);
    show(disableObjects, true);
}

}  // namespace hexring
