#pragma once

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace kelvaro {

// A singleton that outlives scene loads. The first one keeps its object across loads; a later
// copy (a reloaded scene bringing its own) lets the survivor refresh itself, then removes its
// own object at once.
//
// A subclass that overrides awake() calls this one first and stops when isDestroyed() is true.
template <class T>
class MonoSingletonDontDestroy : public engine::Component {
public:
    static T* Instance() {
        if (T* cached = _instance.get()) return cached;
        engine::Engine* engine = engine::Engine::tryCurrent();
        if (!engine) {
            engine::Log::error("MonoSingletonDontDestroy::Instance called with no engine running");
            return nullptr;
        }
        _instance = engine->findObjectOfType<T>();
        return _instance.get();
    }

    // Called on the survivor when another copy turns up.
    virtual void OnValidateSingleton() {}

protected:
    MonoSingletonDontDestroy() = default;

    void awake() override {
        T* existing = Instance();
        if (existing && static_cast<engine::Component*>(existing) != this) {
            // The copy goes even when the survivor's refresh fails, or two would live on.
            engine::World::guarded([&] { existing->OnValidateSingleton(); });
            engine::Engine::current().destroyImmediate(gameObject());
            return;
        }
        gameObject().dontDestroyOnLoad();
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace kelvaro
