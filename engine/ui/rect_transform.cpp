/*
 * Computes a UI rectangle from its parent's size, its anchors, pivot and size delta, and writes
 * the pivot's place to the object's transform. Setters that change the rectangle fold in outside
 * moves of the transform with pull, store their values and end in refresh, which places, updates
 * the cached rectangle, tells listeners of a new size and goes on to the children. Reads of a
 * placed rectangle pass through catchUp, which handles a changed parent first. Corner and hit
 * queries map the rectangle through the transform's world position, rotation and scale.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform_listener.h"
#include "engine/ui/ui_types.h"

namespace engine {
namespace {

// Each axis has its own fraction, and neither is clamped, so a pivot outside 0 to 1 extrapolates.
Vector2 lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
Vector2 xy(Vector3 v) { return {v.x, v.y}; }

std::array<Vector3, 4> localCorners(const Rect& r) {
    return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.y + r.height, 0}, Vector3{r.x + r.width, r.y + r.height, 0},
            Vector3{r.x + r.width, r.y, 0}};
}

Rect bounds(const std::array<Vector3, 4>& corners) {
    Vector2 lo = xy(corners[0]);
    Vector2 hi = lo;
    for (const auto& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::minMax(lo, hi);
}

}  // namespace

RectTransform::RectTransform() { UiTypes::ensureRegistered(); }

RectTransform& RectTransform::create(const std::string& name, GameObject* parent) {
    GameObject& object = GameObject::create(name);
    // Parented before the component is added, so its first refresh measures against this parent.
    if (parent) object.setParent(parent, false);
    return object.addComponent<RectTransform>();
}

RectTransform& RectTransform::of(GameObject& object) {
    if (auto* rt = object.getComponent<RectTransform>()) return *rt;
    return object.addComponent<RectTransform>();
}

// Looks at the direct parent only. When that object has no rect transform the result is null, and
// callers then use a parent size of zero.
RectTransform* RectTransform::parentRect() const {
    if (!hasGameObject()) return nullptr;
    GameObject* p = gameObject().parent();
    return p ? p->getComponent<RectTransform>() : nullptr;
}

std::vector<RectTransform*> RectTransform::childRects() const {
    std::vector<RectTransform*> out;
    if (!hasGameObject()) return out;
    for (const auto& child : gameObject().children()) {
        if (auto* rt = child->getComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

Rect RectTransform::rect() const {
    // Kept current by refresh, which every change of the rectangle or its parent's runs; one
    // never placed works it out afresh.
    if (!_placed || !hasGameObject()) return computeRect();
    catchUp();
    return _lastRect;
}

void RectTransform::catchUp() const {
    // A rectangle moved to another parent, here or further up, refreshes before it is read (its
    // children with it).
    if (gameObject().parent() != _placedParent) {
        const_cast<RectTransform*>(this)->refresh();
        return;
    }
    // Climbs through the cached parent to find a re-parenting higher up. A refresh there comes
    // back down to this rectangle if the ones between changed.
    if (const RectTransform* p = _parentRect.get(); p && p->_placed && p->hasGameObject()) p->catchUp();
}

// The lower-left corner is relative to the pivot. With a parent 400 wide, x anchors 0 and 1, size
// delta -20 and pivot 0.5, the width is 380 and x is -190.
Rect RectTransform::computeRect() const {
    Vector2 parentSize;
    if (const RectTransform* p = parentRect()) parentSize = p->rect().size();
    const Vector2 size = Vector2::scale(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// The point in the parent's local space from which the anchored position is measured. In a parent
// spanning x -200 to 200, anchors 0.25 and 0.75 lie at -100 and 100, and a pivot of 0.5 gives 0.
Vector2 RectTransform::anchorReference() const {
    const RectTransform* p = parentRect();
    if (!p) return {};
    const Rect parent = p->rect();
    const Vector2 anchorLo = parent.min() + Vector2::scale(parent.size(), _anchorMin);
    const Vector2 anchorHi = parent.min() + Vector2::scale(parent.size(), _anchorMax);
    return lerp2(anchorLo, anchorHi, _pivot);
}

void RectTransform::pull() const {
    if (!_placed || !hasGameObject()) return;
    const Vector2 local = xy(gameObject().transform().localPosition());
    if (gameObject().parent() != _placedParent) {
        // Re-parented: the transform's placement under the new parent is the truth (the next
        // placement takes the new parent on).
        _anchoredPosition = local - anchorReference();
        _written = local;
        return;
    }
    // Only the difference is added: written x 50, found at 70, turns an anchored x of 10 into 30.
    // Updating _written keeps the same move from being counted twice.
    if (local != _written) {
        _anchoredPosition += local - _written;
        _written = local;
    }
}

void RectTransform::place() {
    if (!hasGameObject()) return;
    // Must come before the position is written, or a move made directly on the transform would be
    // overwritten and lost. The z coordinate is left as it was.
    pull();
    Transform& t = gameObject().transform();
    const Vector2 local = anchorReference() + _anchoredPosition;
    t.setLocalPosition({local.x, local.y, t.localPosition().z});
    _written = local;
    _placedParent = gameObject().parent();
    _parentRect = Ref<RectTransform>(parentRect());
    _placed = true;
}

void RectTransform::adoptTransformPosition() {
    if (!hasGameObject()) return;
    const Vector2 local = xy(gameObject().transform().localPosition());
    _anchoredPosition = local - anchorReference();
    // Recording the position and parent before refresh means the pull inside it finds nothing left
    // to fold in.
    _written = local;
    _placedParent = gameObject().parent();
    _placed = true;
    refresh();
}

Vector2 RectTransform::anchoredPosition() const {
    pull();
    return _anchoredPosition;
}

void RectTransform::setAnchoredPosition(Vector2 v) {
    // Takes in a pending move under the same parent now; otherwise the pull inside place would add
    // it on top of the new value.
    pull();
    _anchoredPosition = v;
    place();
}

void RectTransform::setAnchorMin(Vector2 v) { setAnchors(v, _anchorMax); }
void RectTransform::setAnchorMax(Vector2 v) { setAnchors(_anchorMin, v); }

void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    pull();
    _anchorMin = min;
    _anchorMax = max;
    rectChanged();
}

void RectTransform::setPivot(Vector2 v) {
    if (v == _pivot) return;
    pull();
    _pivot = v;
    rectChanged();
}

void RectTransform::setSizeDelta(Vector2 v) {
    if (v == _sizeDelta) return;
    pull();
    _sizeDelta = v;
    rectChanged();
}

// With anchored x 10, size delta 100 and pivot 0.5, the offsets are -40 and 60.
Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::scale(_sizeDelta, _pivot); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::scale(_sizeDelta, Vector2::one() - _pivot);
}

void RectTransform::setOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    pull();
    // Keeps offsetMax fixed. Raising the minimum x from -40 to -20 in that case shrinks the size
    // delta to 80 and moves the anchored x to 20, so the maximum stays 60.
    _sizeDelta -= offset;
    _anchoredPosition += Vector2::scale(offset, Vector2::one() - _pivot);
    rectChanged();
}

void RectTransform::setOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    pull();
    _sizeDelta += offset;
    // The shift is weighted by the pivot itself here, which is what holds offsetMin still.
    _anchoredPosition += Vector2::scale(offset, _pivot);
    rectChanged();
}

void RectTransform::setSizeWithCurrentAnchors(int axis, float size) {
    if (axis != 0 && axis != 1) {
        Log::error("A rect axis must be 0 or 1, not " + std::to_string(axis));
        return;
    }
    Vector2 parentSize;
    if (const RectTransform* p = parentRect()) parentSize = p->rect().size();
    Vector2 delta = _sizeDelta;
    // Takes off the part the anchors already span: 300 wide in a 400 wide parent with anchors 0
    // and 1 needs a delta of -100. Where the anchors meet, the delta is the size itself.
    if (axis == 0) delta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    else delta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
    setSizeDelta(delta);
}

void RectTransform::rectChanged() { refresh(); }

void RectTransform::refresh() {
    if (!hasGameObject()) return;
    // Runs even if the rectangle turns out unchanged, since a change in the parent can shift the
    // anchor point alone.
    place();
    const Rect now = computeRect();
    if (now == _lastRect) return;
    const bool resized = now.size() != _lastRect.size();
    _lastRect = now;
    // A listener may resize this same rectangle and re-enter refresh. The flag stops a second
    // round of notifications, while the nested call still updates the cached rectangle and the
    // children.
    if (resized && !_notifying) {
        _notifying = true;
        for (const auto& c : gameObject().components()) {
            if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
            if (auto* listener = dynamic_cast<RectTransformListener*>(c.get())) {
                World::guarded([&] { listener->onRectTransformDimensionsChange(); });
            }
        }
        _notifying = false;
    }
    // Comes after the listeners, so children see the size those left behind. A pivot change gets
    // here too without a resize, because it shifts the rectangle's corner that children's anchors
    // are measured from.
    for (RectTransform* child : childRects()) child->refresh();
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    if (!hasGameObject()) return localCorners(rect());
    const Transform& t = gameObject().transform();
    return worldCorners(rect(), t.position(), t.rotation(), t.lossyScale());
}

std::array<Vector3, 4> RectTransform::worldCorners(const Rect& rect, Vector3 position, Quaternion rotation, Vector3 scale) {
    auto out = localCorners(rect);
    // Scale, then rotation, then position: the corners are relative to the pivot, so the rectangle
    // turns and scales about it.
    for (auto& corner : out) corner = position + rotation * Vector3::scale(scale, corner);
    return out;
}

Rect RectTransform::screenRect() const { return bounds(worldCorners()); }

Rect RectTransform::screenRect(const Rect& rect, Vector3 position, Quaternion rotation, Vector3 scale) {
    return bounds(worldCorners(rect, position, rotation, scale));
}

bool RectTransform::screenPointToLocal(Vector2 point, Vector2& local) const {
    if (!hasGameObject()) return false;
    const Transform& t = gameObject().transform();
    return screenPointToLocal(point, t.position(), t.rotation(), t.lossyScale(), local);
}

bool RectTransform::containsScreenPoint(Vector2 point) const {
    Vector2 local;
    return screenPointToLocal(point, local) && rect().contains(local);
}

// Each driver has its own entry, so removing one leaves flags that another driver also set.
unsigned RectTransform::drivenProperties() const {
    unsigned all = 0;
    for (const auto& d : _drivers) all |= d.properties;
    return all;
}

// A driver is known by its address, and repeated calls merge their flags into one entry.
void RectTransform::addDriven(const Object& driver, unsigned properties) {
    for (auto& d : _drivers) {
        if (d.driver == &driver) {
            d.properties |= properties;
            return;
        }
    }
    _drivers.push_back({&driver, properties});
}

void RectTransform::removeDriven(const Object& driver) {
    std::erase_if(_drivers, [&](const Driver& d) { return d.driver == &driver; });
}

void RectTransform::readFields(const Json& fields) {
    ComponentOf::readFields(fields);
    // Loading fills the members without going through the setters, so the rectangle is placed once
    // here with all the new values.
    refresh();
}

void RectTransform::awake() { refresh(); }

}  // namespace engine
