#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/transform_watcher.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a scene object relative to its parent. The hierarchy itself is
// owned by GameObject; this is the maths over it.
//
// The world pose is worked out once and kept until this transform or one of its ancestors
// changes, so reading it costs the same at any depth.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    GameObject& gameObject() const { return _owner; }

    Vector3 localPosition() const { return _localPosition; }
    void setLocalPosition(Vector3 p);
    Quaternion localRotation() const { return _localRotation; }
    void setLocalRotation(Quaternion q);
    Vector3 localScale() const { return _localScale; }
    void setLocalScale(Vector3 s);

    Vector3 position() const { return world().position; }
    void setPosition(Vector3 world);
    Quaternion rotation() const { return world().rotation; }
    void setRotation(Quaternion world);
    Vector3 lossyScale() const { return world().scale; }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;

    Transform* parent() const;
    void setParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const;
    Transform& getChild(std::size_t index) const;

    // One watcher at a time hears of this transform's changes; null ends the watch.
    void setWatcher(TransformWatcher* watcher, std::uint32_t token = 0) {
        _watcher = watcher;
        _watchToken = token;
    }
    TransformWatcher* watcher() const { return _watcher; }
    std::uint32_t watchToken() const { return _watchToken; }

private:
    friend class GameObject;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::one();
    };

    const Pose& world() const {
        if (_worldStale) refreshWorld();
        return _world;
    }
    void refreshWorld() const;
    // The pose of this transform and every descendant is to be worked out again. A stale
    // transform has only stale descendants, so the walk stops at the first one already stale.
    void invalidateWorld();

    GameObject& _owner;
    TransformWatcher* _watcher = nullptr;
    std::uint32_t _watchToken = 0;
    mutable bool _worldStale = true;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();
    mutable Pose _world;
};

}  // namespace engine
