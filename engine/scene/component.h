#pragma once

#include <cstddef>
#include <string>

#include "engine/data/json_value.h"
#include "engine/scene/object.h"

namespace engine {

class Collider;
class GameObject;
class Transform;
class World;

// Behaviour attached to a scene object. The engine calls the lifecycle hooks in its frame order:
// awake when the object is first active, onEnable/onDisable as it becomes active and enabled or
// stops being so, start before its first update, then update, fixedUpdate and lateUpdate while
// active and enabled, and onDestroy when it goes (only if it was ever awake).
class Component : public Object {
public:
    ~Component() override;

    // The owning object; valid while this component is not destroyed.
    GameObject& gameObject() const;
    Transform& transform() const;
    bool hasGameObject() const { return _owner != nullptr; }

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return _enableCalled; }

    template <class T>
    T* getComponent() const;

    // The serialised fields, for documents; components without declared fields have none.
    virtual Json writeFields() const { return Json::object(); }
    // Overwrites the fields named in `fields`; others keep their values.
    virtual void readFields(const Json& fields) { (void)fields; }

    // Trigger contacts of this object's colliders, from the physics step: `other` began to touch
    // one, touches it still, or stopped (`other` may be destroyed by then and reads so). Those left
    // as they are mark it, so the physics stops calling them.
    virtual void onTriggerEnter(Collider& other) { (void)other; _idlePhases |= 1u << 3; }
    virtual void onTriggerStay(Collider& other) { (void)other; _idlePhases |= 1u << 4; }
    virtual void onTriggerExit(Collider& other) { (void)other; _idlePhases |= 1u << 5; }

protected:
    Component() : Object("") {}

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The hooks a component leaves as they are mark it, so the frame stops calling them.
    virtual void update() { _idlePhases |= 1u << 0; }
    virtual void fixedUpdate() { _idlePhases |= 1u << 1; }
    virtual void lateUpdate() { _idlePhases |= 1u << 2; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;
    friend class Physics;

    GameObject* _owner = nullptr;  // cleared by the owner before it goes
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _destroying = false;
    std::size_t _registryIndex = static_cast<std::size_t>(-1);
    // Its places in the world's lists of each frame hook and of the starts still to run.
    std::size_t _phaseIndex[3] = {static_cast<std::size_t>(-1), static_cast<std::size_t>(-1),
                                  static_cast<std::size_t>(-1)};
    std::size_t _pendingIndex = static_cast<std::size_t>(-1);
    // Bits 0-2: frame hooks left empty; 3-5: trigger enter, stay and exit left empty.
    unsigned char _idlePhases = 0;
};

}  // namespace engine

// GameObject defines the component look-ups used above.
#include "engine/scene/game_object.h"
