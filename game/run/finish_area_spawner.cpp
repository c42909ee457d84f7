/*
 * Builds the finish area from its template the first time a spawner awakes and shares it through a
 * static reference, which later spawners find filled.
 */
#include "game/run/finish_area_spawner.h"

#include "engine/data/object_document.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"

namespace hexring {
namespace {

// The content checks search the scene document for this same name, so a rename has to reach them
// too.
const engine::ComponentType<FinishAreaSpawner> componentType("FinishAreaSpawner");

}  // namespace

void FinishAreaSpawner::awake() {
    // After a failed load the reference stays empty, so the next spawner to awake tries again.
    if (!_area) {
        const engine::Template* area = finishArea.get();
        if (!area) {
            engine::Log::error("The finish area template " + finishArea.path() + " does not load: levels end without it");
        } else {
            engine::GameObject& built = engine::ObjectDocument::instantiate(area->document());
            built.dontDestroyOnLoad();
            _area = engine::Ref<engine::GameObject>(built);
        }
    }
}

}  // namespace hexring
