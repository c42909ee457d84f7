#pragma once

#include <memory>

#include "engine/engine.h"

namespace engine {

// One T per live engine, made on first use and dropped with that engine: the engine's phase
// handler owns it and this only watches, so a later engine (even at the same address) gets a
// fresh one. T is built from the Engine and says in `attach` which phases it runs in.
template <class T>
class EngineLocal {
public:
    static T* tryGet() {
        Engine* engine = Engine::tryCurrent();
        if (!engine) return nullptr;
        if (auto live = watched().lock(); live && &live->engine() == engine) return live.get();
        auto made = std::make_shared<T>(*engine);
        made->attach(made);
        watched() = made;
        return made.get();
    }

private:
    static std::weak_ptr<T>& watched() {
        static std::weak_ptr<T> w;
        return w;
    }
};

}  // namespace engine
