#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

// A scene object: a transform in a hierarchy, active flags, a tag, a physics layer and its
// components. Parents own their children; scenes own their roots.
class GameObject : public Object {
public:
    static constexpr const char* untagged = "Untagged";

    // A new object at the root of the active scene.
    static GameObject& create(std::string name = "GameObject");

    explicit GameObject(std::string name);
    ~GameObject() override;

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void setActive(bool active);

    const std::string& tag() const { return _tag; }
    void setTag(std::string tag) { _tag = std::move(tag); }
    bool compareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void setLayer(int layer);

    // Adds a component; it is awake and enabled at once when the object is active.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(component);
        return ref;
    }

    // Adds a component built elsewhere (from a document).
    Component& addComponent(std::shared_ptr<Component> component) {
        Component& ref = *component;
        attach(component);
        return ref;
    }

    template <class T>
    T* getComponent() const {
        for (const auto& c : _components) {
            if (c->isDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        collect<T>(out, false, true);
        return out;
    }
    // This object first, then its descendants depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (const auto& child : _children) {
            if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive, false);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->_parent) {
            if (!includeInactive && !o->_activeInHierarchy) continue;
            if (auto* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }

    const std::vector<std::shared_ptr<Component>>& components() const { return _components; }

    GameObject* parent() const { return _parent; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return _children; }
    void setParent(GameObject* parent, bool worldPositionStays = true);
    // The place among the parent's children (or the scene's roots); draw and layout order follow it.
    std::size_t siblingIndex() const;
    // To the end of the parent's children (or the scene's roots), changing nothing else.
    void setAsLastSibling();
    GameObject& root();

    Scene* scene() const;
    int sceneHandle() const { return _sceneHandle; }
    // Makes this object a root of `scene`, leaving its parent or its scene.
    void moveToScene(Scene& scene, bool worldPositionStays = true);
    // Moves this object's root into the scene that survives scene loads.
    void dontDestroyOnLoad();

private:
    friend class World;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;

    void attach(const std::shared_ptr<Component>& component);
    void setSceneRecursive(int handle);
    std::shared_ptr<GameObject> detachFromParentOrScene();
    // Under `parent`, or a root of `scene` (null: the scene it is in, else the active one).
    void place(GameObject* parent, Scene* scene, bool worldPositionStays);

    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive, bool selfOnly) const {
        if (!selfOnly && !includeInactive && !_activeInHierarchy) return;
        for (const auto& c : _components) {
            if (c->isDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        if (selfOnly) return;
        for (const auto& child : _children) child->collect<T>(out, includeInactive, false);
    }

    Transform _transform{*this};
    std::vector<std::shared_ptr<Component>> _components;
    std::vector<std::shared_ptr<GameObject>> _children;
    GameObject* _parent = nullptr;  // the parent owns us, so it outlives this link
    int _sceneHandle = -1;
    std::string _tag = untagged;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
};

template <class T>
T* Component::getComponent() const {
    return _owner ? _owner->getComponent<T>() : nullptr;
}

}  // namespace engine
