#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/log.h"
#include "engine/ref.h"

namespace engine {

class Component;
class GameObject;
class Object;

// The live objects of every loaded scene: their lifecycle callbacks, the update lists and
// destruction. Callbacks that throw are logged and the frame goes on.
class World {
public:
    enum class Callback { Update, FixedUpdate, LateUpdate };

    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // Brings the callbacks of a subtree or one component in line with its active and enabled state.
    void reconcile(GameObject& object);
    void reconcile(Component& component);

    void destroyImmediate(Object& object);
    void destroyDeferred(Object& object);
    void flushDeferredDestroys();
    // Frees what was destroyed; called where no callback is running.
    void endFrame();
    // While held, what is destroyed is not freed, even by an end of frame run from inside a
    // callback: code that walks objects by plain pointers through a run of callbacks holds it.
    void holdDestroyed() { ++_holds; }
    void releaseDestroyed() { --_holds; }

    void runStarts();
    void dispatch(Callback callback);
    void broadcastPause(bool paused);
    void broadcastFocus(bool focused);
    void broadcastQuit();

    // The first awake, active component of type T, in the order components woke.
    template <class T>
    T* findObjectOfType() const {
        for (Component* c : _behaviours) {
            if (!c) continue;
            if (auto* t = dynamic_cast<T*>(c); t && isActive(*c)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        for (Component* c : _behaviours) {
            if (!c) continue;
            if (auto* t = dynamic_cast<T*>(c); t && isActive(*c)) out.push_back(t);
        }
        return out;
    }

    std::size_t liveComponentCount() const { return _behaviours.size() - _holes; }

    template <class F>
    static void guarded(F&& f) {
        try {
            f();
        } catch (...) {
            Log::exception(std::current_exception());
        }
    }

private:
    void reconcileTree(GameObject& object);
    void destroyObject(GameObject& object);
    void destroyComponent(Component& component);
    void callDestroyTree(GameObject& object);
    void retireTree(GameObject& object);
    void retireComponent(Component& component);
    void registerBehaviour(Component& component);
    void unregisterBehaviour(Component& component);
    static bool isActive(const Component& component);
    template <class F>
    void forEachEnabled(F&& f);

    void dropFromPhase(std::size_t phase, Component& component);
    void compactPhases();

    std::vector<Component*> _behaviours;  // slots are cleared when a component is destroyed
    std::size_t _holes = 0;
    // Per frame hook, the components that may still do something in it, in the order they woke: a
    // component whose hook turns out to be the empty default leaves that list after its first call.
    std::vector<Component*> _phases[3];
    std::size_t _phaseHoles[3] = {0, 0, 0};
    // Components not started yet, in the order they woke.
    std::vector<Component*> _pendingStarts;
    std::vector<std::weak_ptr<Object>> _deferred;
    std::vector<std::shared_ptr<Object>> _graveyard;
    int _holds = 0;
};

}  // namespace engine
