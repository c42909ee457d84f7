#include "engine/scene/transform.h"

#include <stdexcept>

#include "engine/scene/game_object.h"

namespace engine {
namespace {

float safeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = _owner.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    _owner.setParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

std::size_t Transform::childCount() const { return _owner.children().size(); }

Transform& Transform::getChild(std::size_t index) const {
    const auto& children = _owner.children();
    if (index >= children.size()) throw std::out_of_range("Transform child index out of bounds.");
    return children[index]->transform();
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->transformPoint(_localPosition) : _localPosition;
}

Vector3 Transform::transformPoint(Vector3 local) const {
    return position() + rotation() * Vector3::scale(lossyScale(), local);
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    const Vector3 s = lossyScale();
    const Vector3 r = Quaternion::inverse(rotation()) * (world - position());
    return {safeDiv(r.x, s.x), safeDiv(r.y, s.y), safeDiv(r.z, s.z)};
}

void Transform::setPosition(Vector3 world) {
    const Transform* p = parent();
    _localPosition = p ? p->inverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * _localRotation : _localRotation;
}

void Transform::setRotation(Quaternion world) {
    const Transform* p = parent();
    _localRotation = p ? Quaternion::inverse(p->rotation()) * world : world;
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vector3::scale(p->lossyScale(), _localScale) : _localScale;
}

}  // namespace engine
