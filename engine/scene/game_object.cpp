/*
 * Keeps the object tree, in which parents and scenes hold the owning pointers and children a raw
 * link back. Reparenting and scene moves both end in place(), which takes the owning pointer out
 * of the old list, puts it into the new one, hands the scene handle down the subtree and restores
 * the world pose if asked. Changes that can affect activity are passed to the current engine's
 * world to reconcile once the object's own state is set.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <iterator>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/scene.h"

namespace engine {

GameObject& GameObject::create(std::string name) {
    return Engine::current().scenes().createObject(std::move(name));
}

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
    // Components and children may outlive this object through other shared pointers, so their raw
    // links to it are cleared first.
    for (auto& c : _components) c->_owner = nullptr;
    for (auto& child : _children) {
        child->_parent = nullptr;
        child->_transform.invalidateWorld();
    }
}

void GameObject::setActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    if (isDestroyed()) return;
    Engine::current().world().reconcile(*this);
}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::error("A layer must be in 0..31, got " + std::to_string(layer));
        return;
    }
    _layer = layer;
    if (TransformWatcher* watcher = _transform._watcher) watcher->layerChanged(_transform._watchToken);
}

void GameObject::attach(const std::shared_ptr<Component>& component) {
    component->_owner = this;
    // The name is copied once; renaming the object later does not rename its components.
    component->setName(name());
    // Listed before the world hears of it, so look-ups made while the component wakes already find
    // it.
    _components.push_back(component);
    if (!isDestroyed()) Engine::current().world().reconcile(*component);
}

Scene* GameObject::scene() const { return Engine::current().scenes().sceneByHandle(_sceneHandle); }

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->_parent) o = o->_parent;
    return *o;
}

void GameObject::setSceneRecursive(int handle) {
    _sceneHandle = handle;
    for (auto& child : _children) child->setSceneRecursive(handle);
}

std::shared_ptr<GameObject> GameObject::detachFromParentOrScene() {
    std::shared_ptr<GameObject> self;
    if (_parent) {
        auto& siblings = _parent->_children;
        // From the back: pooled and short-lived objects are usually the newest children.
        auto it = std::find_if(siblings.rbegin(), siblings.rend(), [&](const auto& p) { return p.get() == this; });
        if (it != siblings.rend()) {
            // This copy keeps the object alive once the erase below drops the list's pointer.
            self = *it;
            // A reverse iterator points one before its base. For a child at index 2, it.base() is
            // index 3 and next(it).base() is index 2, the one to erase.
            siblings.erase(std::next(it).base());
        }
        _parent = nullptr;
        _transform.invalidateWorld();
    } else if (Scene* s = scene()) {
        self = s->removeRoot(*this);
    }
    return self;
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent || isDestroyed()) return;
    // Walking up from the new parent also catches parent == this. A cycle would make the objects
    // own each other and root() loop forever.
    for (GameObject* p = parent; p; p = p->_parent) {
        if (p == this) {
            Log::error("Cannot parent " + name() + " under its own descendant");
            return;
        }
    }
    place(parent, nullptr, worldPositionStays);
}

void GameObject::moveToScene(Scene& scene, bool worldPositionStays) {
    if (isDestroyed() || (!_parent && _sceneHandle == scene.handle())) return;
    place(nullptr, &scene, worldPositionStays);
}

void GameObject::place(GameObject* parent, Scene* scene, bool worldPositionStays) {
    // A root that only changes scenes keeps its activity, so nothing wakes or sleeps; it may be
    // moved from inside its own tree's waking.
    const bool activityMayChange = _parent || parent;
    // The world pose is read before detaching, since it depends on the old parent chain.
    const Vector3 worldPosition = _transform.position();
    const Quaternion worldRotation = _transform.rotation();
    const Vector3 worldScale = _transform.lossyScale();
    // From here until it joins a new list, self may be the only owner of this object.
    auto self = detachFromParentOrScene();
    if (!self) return;
    if (parent) {
        _parent = parent;
        parent->_children.push_back(std::move(self));
        setSceneRecursive(parent->_sceneHandle);
        _transform.invalidateWorld();
    } else {
        // Detaching leaves _sceneHandle as it was, so setParent(nullptr) finds the object's own
        // scene here.
        Scene* target = scene ? scene : Engine::current().scenes().sceneByHandle(_sceneHandle);
        if (!target) target = &Engine::current().scenes().activeScene();
        target->addRoot(std::move(self));
        setSceneRecursive(target->handle());
    }
    if (worldPositionStays) {
        _transform.setPosition(worldPosition);
        _transform.setRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->_transform.lossyScale() : Vector3::one();
        // Local scale is world scale divided by parent scale on each axis: 6 under a parent of 2
        // gives 3. A zero parent axis keeps the world value, which avoids dividing by zero.
        auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
        _transform.setLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                                  safeDiv(worldScale.z, parentScale.z)});
    }
    // Comes last, so hooks that run because of the move see the final parent, scene and pose.
    if (activityMayChange) Engine::current().world().reconcile(*this);
}

namespace {

// An object that is not in the list gives the list's size.
std::size_t indexIn(const std::vector<std::shared_ptr<GameObject>>& siblings, const GameObject& object) {
    const auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
    return static_cast<std::size_t>(it - siblings.begin());
}

}  // namespace

std::size_t GameObject::siblingIndex() const {
    if (_parent) return indexIn(_parent->_children, *this);
    const Scene* s = scene();
    return s ? indexIn(s->roots(), *this) : 0;
}

void GameObject::setAsLastSibling() {
    if (isDestroyed()) return;
    if (_parent) {
        auto& siblings = _parent->_children;
        const auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == this; });
        // Rotating keeps the order of the others: moving B in A, B, C, D gives A, C, D, B.
        if (it != siblings.end()) std::rotate(it, std::next(it), siblings.end());
    } else if (Scene* s = scene()) {
        // self keeps the object alive between leaving the root list and rejoining it.
        if (auto self = s->removeRoot(*this)) s->addRoot(std::move(self));
    }
}

void GameObject::dontDestroyOnLoad() { root().moveToScene(Engine::current().scenes().persistentScene(), false); }

}  // namespace engine
