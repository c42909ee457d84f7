/*
 * Turns local position, rotation and scale into a cached world pose and back. A setter stores the
 * local value and marks this transform and its descendants stale; the next read refreshes the pose
 * from the parent's, which refreshes any stale ancestor first. World setters convert to the
 * parent's space and then go the same way.
 */
#include "engine/scene/transform.h"

#include <stdexcept>

#include "engine/scene/game_object.h"

namespace engine {
namespace {

// An axis scaled to zero has no inverse; 0 stands in for the infinity or NaN that the division
// would give.
float safeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

}  // namespace

Transform::~Transform() {
    if (_watcher) _watcher->transformGone(_watchToken);
}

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

void Transform::setLocalPosition(Vector3 p) {
    _localPosition = p;
    invalidateWorld();
}

void Transform::setLocalRotation(Quaternion q) {
    _localRotation = q;
    invalidateWorld();
}

void Transform::setLocalScale(Vector3 s) {
    _localScale = s;
    invalidateWorld();
}

void Transform::refreshWorld() const {
    // The same sums, in the same order, as composing the parent's pose with ours every time.
    if (const Transform* p = parent()) {
        // A parent at x 10 with scale 2 and no rotation puts a local x of 3 at 10 + 2 * 3 = 16.
        const Pose& up = p->world();
        _world.position = up.position + up.rotation * Vector3::scale(up.scale, _localPosition);
        _world.rotation = up.rotation * _localRotation;
        _world.scale = Vector3::scale(up.scale, _localScale);
    } else {
        _world.position = _localPosition;
        _world.rotation = _localRotation;
        _world.scale = _localScale;
    }
    _worldStale = false;
}

void Transform::invalidateWorld() {
    if (_worldStale) return;
    // Marked before the watcher is told, so a pose it reads during the call is worked out anew.
    _worldStale = true;
    if (_watcher) _watcher->poseChanged(_watchToken);
    for (const auto& child : _owner.children()) child->_transform.invalidateWorld();
}

Vector3 Transform::transformPoint(Vector3 local) const {
    const Pose& w = world();
    return w.position + w.rotation * Vector3::scale(w.scale, local);
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    const Pose& w = this->world();
    const Vector3 s = w.scale;
    // Undoes transformPoint in reverse order: position, rotation, scale. With position x 10, scale
    // 2 and no rotation, world x 16 gives 6 / 2 = 3.
    const Vector3 r = Quaternion::inverse(w.rotation) * (world - w.position);
    return {safeDiv(r.x, s.x), safeDiv(r.y, s.y), safeDiv(r.z, s.z)};
}

void Transform::setPosition(Vector3 world) {
    const Transform* p = parent();
    _localPosition = p ? p->inverseTransformPoint(world) : world;
    invalidateWorld();
}

void Transform::setRotation(Quaternion world) {
    const Transform* p = parent();
    _localRotation = p ? Quaternion::inverse(p->rotation()) * world : world;
    invalidateWorld();
}

}  // namespace engine
