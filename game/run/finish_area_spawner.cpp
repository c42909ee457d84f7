#include "game/run/finish_area_spawner.h"

#include "engine/data/object_document.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/tagged_objects.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/game_signals.h"

namespace hexring {
namespace {

const engine::ComponentType<FinishAreaSpawner> componentType("FinishAreaSpawner");

using Handler = engine::Delegate<void()>;

}  // namespace

void FinishAreaSpawner::awake() {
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
    GameSignals::LevelCreated.add(Handler::bind<&FinishAreaSpawner::LevelCreated>(*this));
}

void FinishAreaSpawner::onDestroy() {
    GameSignals::LevelCreated.remove(Handler::bind<&FinishAreaSpawner::LevelCreated>(*this));
}

void FinishAreaSpawner::LevelCreated() {
    engine::GameObject* area = _area.get();
    if (!area) return;
    const engine::GameObject* last = nullptr;
    for (const auto& platform : engine::TaggedObjects::findAll(PlatformTag)) {
        if (!platform) continue;
        if (!last || platform->transform().position().z > last->transform().position().z) last = platform.get();
    }
    if (!last) {
        engine::Log::error("The level has no track segment tagged Platform; the finish area stays where it was");
        return;
    }
    area->transform().setPosition(last->transform().position() + engine::Vector3{0.0f, 0.0f, TrackEndOffset});
}

}  // namespace hexring
