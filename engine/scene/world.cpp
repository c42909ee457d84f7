/*
 * Drives the life of components: reconcile compares what the flags ask for with what has been
 * called so far and makes up the difference with awake, onEnable or onDisable. Waking puts a
 * component in the behaviour, phase and pending-start lists; runStarts then starts it, and
 * dispatch calls it only after that. Destroying disables, calls onDestroy, takes the component out
 * of the lists and keeps it in a graveyard for endFrame to clear. Callbacks may change the world
 * under a running walk, so list slots are emptied in place and closed up later.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

World::~World() {
    _graveyard.clear();
}

bool World::isActive(const Component& component) {
    return component._owner && component._owner->activeInHierarchy() && !component.isDestroyed();
}

void World::reconcile(GameObject& object) { reconcileTree(object); }

// The parent's flag must be right already, as each object derives its own from it before its
// children do the same. Components come before children, so a parent's callbacks run first.
void World::reconcileTree(GameObject& object) {
    if (object.isDestroyed()) return;
    const GameObject* parent = object._parent;
    object._activeInHierarchy =
        object._activeSelf && !object._destroying && (parent ? parent->_activeInHierarchy : true);
    // Copies: a callback may add or remove components and children while we walk.
    const auto components = object._components;
    for (const auto& c : components) reconcile(*c);
    const auto children = object._children;
    for (const auto& child : children) reconcileTree(*child);
}

void World::reconcile(Component& c) {
    if (c.isDestroyed() || !c._owner) return;
    if (!c._awoken && c._owner->activeInHierarchy() && !c._destroying) {
        // Set before the callback, so a reconcile from inside awake cannot wake it twice.
        c._awoken = true;
        registerBehaviour(c);
        guarded([&] { c.awake(); });
    }
    // Worked out after awake, which may have disabled or destroyed the component.
    const bool want = c._awoken && !c._destroying && !c.isDestroyed() && c._enabled && c._owner &&
                      c._owner->activeInHierarchy();
    if (want && !c._enableCalled) {
        c._enableCalled = true;
        guarded([&] { c.onEnable(); });
    } else if (!want && c._enableCalled) {
        c._enableCalled = false;
        guarded([&] { c.onDisable(); });
    }
}

void World::registerBehaviour(Component& c) {
    // Each list position is kept in the component, so it can be taken out later without a search.
    c._registryIndex = _behaviours.size();
    _behaviours.push_back(&c);
    for (std::size_t phase = 0; phase < 3; ++phase) {
        c._phaseIndex[phase] = _phases[phase].size();
        _phases[phase].push_back(&c);
    }
    c._pendingIndex = _pendingStarts.size();
    _pendingStarts.push_back(&c);
}

void World::dropFromPhase(std::size_t phase, Component& c) {
    std::vector<Component*>& list = _phases[phase];
    // The slot is checked against the component, and the largest index marks it as not listed, so
    // a second drop changes nothing. Emptying the slot rather than erasing it keeps the positions
    // of a running walk.
    if (c._phaseIndex[phase] < list.size() && list[c._phaseIndex[phase]] == &c) {
        list[c._phaseIndex[phase]] = nullptr;
        ++_phaseHoles[phase];
    }
    c._phaseIndex[phase] = static_cast<std::size_t>(-1);
}

void World::unregisterBehaviour(Component& c) {
    if (c._registryIndex < _behaviours.size() && _behaviours[c._registryIndex] == &c) {
        _behaviours[c._registryIndex] = nullptr;
        ++_holes;
    }
    c._registryIndex = static_cast<std::size_t>(-1);
    for (std::size_t phase = 0; phase < 3; ++phase) dropFromPhase(phase, c);
    if (c._pendingIndex < _pendingStarts.size() && _pendingStarts[c._pendingIndex] == &c) {
        _pendingStarts[c._pendingIndex] = nullptr;
    }
    c._pendingIndex = static_cast<std::size_t>(-1);
}

void World::destroyImmediate(Object& object) {
    if (object.isDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(&object)) destroyObject(*go);
    else if (auto* c = dynamic_cast<Component*>(&object)) destroyComponent(*c);
}

void World::destroyDeferred(Object& object) {
    if (object.isDestroyed()) return;
    // A weak pointer, so an object that goes before the flush is simply skipped.
    _deferred.push_back(object.weak_from_this());
}

void World::flushDeferredDestroys() {
    // Destroying can queue more (an onDestroy that destroys another object); those go too.
    while (!_deferred.empty()) {
        auto batch = std::move(_deferred);
        _deferred.clear();
        for (auto& weak : batch) {
            if (auto object = weak.lock()) destroyImmediate(*object);
        }
    }
}

void World::destroyObject(GameObject& object) {
    if (object._destroying || object.isDestroyed()) return;
    // Stops a second destroy from a callback and makes the whole tree count as inactive in the
    // next step.
    object._destroying = true;
    reconcileTree(object);  // onDisable for everything that was enabled
    callDestroyTree(object);
    // Takes over the owning pointer, so the object outlives this call even when its parent or
    // scene was the last owner.
    auto keep = object.detachFromParentOrScene();
    retireTree(object);
    if (keep) _graveyard.push_back(std::move(keep));
}

void World::callDestroyTree(GameObject& object) {
    const auto components = object._components;
    for (const auto& c : components) {
        if (c->isDestroyed() || c->_destroying) continue;
        c->_destroying = true;
        // A component that never woke hears nothing at its end.
        if (c->_awoken) guarded([&] { c->onDestroy(); });
    }
    const auto children = object._children;
    for (const auto& child : children) {
        child->_destroying = true;
        callDestroyTree(*child);
    }
}

// Runs after the tree's onDestroy calls, so this walk marks nothing as destroyed while those
// callbacks may still look at it.
void World::retireTree(GameObject& object) {
    for (const auto& c : object._components) retireComponent(*c);
    for (const auto& child : object._children) retireTree(*child);
    object.markDestroyed();
}

void World::retireComponent(Component& c) {
    if (c.isDestroyed()) return;
    unregisterBehaviour(c);
    c.markDestroyed();
}

void World::destroyComponent(Component& c) {
    if (c._destroying || c.isDestroyed()) return;
    c._destroying = true;
    reconcile(c);
    if (c._awoken) guarded([&] { c.onDestroy(); });
    retireComponent(c);
    if (GameObject* owner = c._owner) {
        auto& list = owner->_components;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
        if (it != list.end()) {
            // The graveyard shares ownership before the erase, as `c` is still written to below.
            _graveyard.push_back(*it);
            list.erase(it);
        }
        c._owner = nullptr;
    }
}

void World::endFrame() {
    // Retired objects stay in memory while `_holds` is not zero.
    if (_holds == 0) _graveyard.clear();
    // With 65 holes, a list of 129 slots is closed up but one of 130 is not. Positions shift and
    // the list shrinks, so this must not run inside a walk over it.
    if (_holes > 64 && _holes * 2 > _behaviours.size()) {
        std::erase(_behaviours, nullptr);
        for (std::size_t i = 0; i < _behaviours.size(); ++i) _behaviours[i]->_registryIndex = i;
        _holes = 0;
    }
    compactPhases();
}

void World::compactPhases() {
    for (std::size_t phase = 0; phase < 3; ++phase) {
        std::vector<Component*>& list = _phases[phase];
        if (_phaseHoles[phase] <= 64 || _phaseHoles[phase] * 2 <= list.size()) continue;
        std::erase(list, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->_phaseIndex[phase] = i;
        _phaseHoles[phase] = 0;
    }
}

// Uses an index rather than iterators, since a callback may wake a component and make the vector
// grow. It does not ask for `_started`, so the broadcasts reach enabled components that have yet
// to start.
template <class F>
void World::forEachEnabled(F&& f) {
    // Components that wake during the walk wait for the next one.
    const std::size_t n = _behaviours.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = _behaviours[i];
        if (!c || !c->_enableCalled || c->isDestroyed()) continue;
        f(*c);
    }
}

void World::runStarts() {
    // Components that wake during the walk wait for the next one.
    const std::size_t n = _pendingStarts.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = _pendingStarts[i];
        if (!c || !c->_enableCalled || c->isDestroyed() || c->_started) continue;
        // Set first, so nothing run from inside start can start it again.
        c->_started = true;
        guarded([&] { c->start(); });
    }
    // What is still to start keeps its order, those that woke meanwhile after it.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _pendingStarts.size(); ++i) {
        Component* c = _pendingStarts[i];
        if (!c || c->_started || c->isDestroyed()) {
            if (c && c->_pendingIndex == i) c->_pendingIndex = static_cast<std::size_t>(-1);
            continue;
        }
        // If A started, B is disabled and C woke during the walk, [A, B, C] becomes [B, C] with
        // positions 0 and 1.
        c->_pendingIndex = kept;
        _pendingStarts[kept++] = c;
    }
    _pendingStarts.resize(kept);
}

void World::dispatch(Callback callback) {
    const auto phase = static_cast<std::size_t>(callback == Callback::Update        ? 0
                                                : callback == Callback::FixedUpdate ? 1
                                                                                    : 2);
    // LateUpdate is phase 2, so its bit is 4. A component with that bit set in `_idlePhases` after
    // its call is dropped from this phase's list and stays in the others.
    const unsigned char bit = static_cast<unsigned char>(1u << phase);
    std::vector<Component*>& list = _phases[phase];
    // Components that wake during the walk wait for the next one.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->_enableCalled || c->isDestroyed() || !c->_started) continue;
        switch (callback) {
            case Callback::Update: guarded([&] { c->update(); }); break;
            case Callback::FixedUpdate: guarded([&] { c->fixedUpdate(); }); break;
            case Callback::LateUpdate: guarded([&] { c->lateUpdate(); }); break;
        }
        // Read again: the call may have destroyed it, and with it its place in the list.
        if (list.size() > i && list[i] == c && !c->isDestroyed() && (c->_idlePhases & bit)) dropFromPhase(phase, *c);
    }
}

void World::broadcastPause(bool paused) {
    forEachEnabled([paused](Component& c) { guarded([&] { c.onApplicationPause(paused); }); });
}

void World::broadcastFocus(bool focused) {
    forEachEnabled([focused](Component& c) { guarded([&] { c.onApplicationFocus(focused); }); });
}

void World::broadcastQuit() {
    forEachEnabled([](Component& c) { guarded([&] { c.onApplicationQuit(); }); });
}

}  // namespace engine
