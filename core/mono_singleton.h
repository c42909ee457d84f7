#pragma once

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/scene/component.h"

namespace kelvaro {

// Base of the scene managers reached from everywhere: `Instance()` finds the live one. It never
// creates one and never looks for duplicates; a scene holds at most one by construction.
//
//     class LevelManager : public MonoSingleton<LevelManager> { ... };
template <class T>
class MonoSingleton : public engine::Component {
public:
    // The cached instance, looked up again once it is gone; null when the scenes hold none.
    static T* Instance() {
        if (T* cached = _instance.get()) return cached;
        engine::Engine* engine = engine::Engine::tryCurrent();
        if (!engine) {
            engine::Log::error("MonoSingleton::Instance called with no engine running");
            return nullptr;
        }
        _instance = engine->findObjectOfType<T>();
        return _instance.get();
    }

protected:
    MonoSingleton() = default;

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace kelvaro
