#pragma once

#include <cstddef>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a scene object relative to its parent. The hierarchy itself is
// owned by GameObject; this is the maths over it.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return _owner; }

    Vector3 localPosition() const { return _localPosition; }
    void setLocalPosition(Vector3 p) { _localPosition = p; }
    Quaternion localRotation() const { return _localRotation; }
    void setLocalRotation(Quaternion q) { _localRotation = q; }
    Vector3 localScale() const { return _localScale; }
    void setLocalScale(Vector3 s) { _localScale = s; }

    Vector3 position() const;
    void setPosition(Vector3 world);
    Quaternion rotation() const;
    void setRotation(Quaternion world);
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;

    Transform* parent() const;
    void setParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const;
    Transform& getChild(std::size_t index) const;

private:
    GameObject& _owner;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();
};

}  // namespace engine
