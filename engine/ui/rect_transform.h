#pragma once

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/rect.h"

namespace engine {

class GameObject;

// The rectangle of a UI object inside its parent's rectangle: anchors (fractions of the parent
// rectangle), a pivot (a fraction of its own), the pivot's offset from the anchor point and the
// size beyond the anchors' span. Rotation and scale are the object's transform's.
//
// The object's transform carries the pivot, so code that moves the transform moves the rectangle:
// such a move is taken in as a change of the anchored position the next time it is read or the
// parent's rectangle changes. Size changes reach the children and the object's
// RectTransformListener components.
class RectTransform : public ComponentOf<RectTransform> {
public:
    RectTransform();

    // A new object with a rect transform, under `parent` (its local placement kept) or at the root.
    static RectTransform& create(const std::string& name, GameObject* parent = nullptr);
    // The object's rect transform, added when it has none.
    static RectTransform& of(GameObject& object);

    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    Vector2 anchoredPosition() const;
    void setAnchorMin(Vector2 v);
    void setAnchorMax(Vector2 v);
    void setAnchors(Vector2 min, Vector2 max);
    void setPivot(Vector2 v);
    void setSizeDelta(Vector2 v);
    void setAnchoredPosition(Vector2 v);
    // Corner offsets from the anchor corners, as a stretched rectangle is usually given.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void setOffsetMin(Vector2 v);
    void setOffsetMax(Vector2 v);
    // One axis (0 = x, 1 = y) resized to `size` without touching the anchors.
    void setSizeWithCurrentAnchors(int axis, float size);

    // In local space, relative to the pivot.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Bottom left, top left, top right, bottom right, in world (screen) space.
    std::array<Vector3, 4> worldCorners() const;
    // The world corners' bounding rectangle.
    Rect screenRect() const;
    // The same for `rect` under a transform at that world position, rotation and scale.
    static std::array<Vector3, 4> worldCorners(const Rect& rect, Vector3 position, Quaternion rotation, Vector3 scale);
    static Rect screenRect(const Rect& rect, Vector3 position, Quaternion rotation, Vector3 scale);
    // Whether a screen point falls inside the rectangle (its transform's plane is met along the
    // view axis); never for a rectangle scaled flat or seen edge-on.
    bool containsScreenPoint(Vector2 point) const;
    // The screen point in this rectangle's local space; false when the plane cannot be met.
    bool screenPointToLocal(Vector2 point, Vector2& local) const;
    // The same for a transform at that world position, rotation and scale: a walk down a tree
    // carries those along instead of asking each transform for them. Inline, as the canvas walk
    // asks it for every graphic of every raycast.
    static bool screenPointToLocal(Vector2 point, Vector3 position, Quaternion rotation, Vector3 scale, Vector2& local) {
        if (scale.x == 0.0f || scale.y == 0.0f) return false;
        // Meet the rectangle's plane along the view axis (+z), the way an overlay is looked at.
        const Vector3 normal = rotation * Vector3{0, 0, 1};
        if (std::abs(normal.z) < 1e-6f) return false;
        const Vector3 origin{point.x, point.y, 0};
        const float along = Vector3::dot(position - origin, normal) / normal.z;
        const Vector3 r = Quaternion::inverse(rotation) * (Vector3{point.x, point.y, along} - position);
        local = {r.x / scale.x, r.y / scale.y};
        return std::isfinite(local.x) && std::isfinite(local.y);
    }

    RectTransform* parentRect() const;
    std::vector<RectTransform*> childRects() const;

    // DrivenProperties flags set by layout components now.
    unsigned drivenProperties() const;
    void addDriven(const Object& driver, unsigned properties);
    void removeDriven(const Object& driver);

    // Re-places this rectangle and, when its rectangle changed, its children's; layout and canvases
    // call it after changing what a rectangle depends on.
    void refresh();
    // Takes the transform's current local position as the truth.
    void adoptTransformPosition();

    void readFields(const Json& fields) override;

    static constexpr auto fields() {
        return std::make_tuple(field("anchorMin", &RectTransform::_anchorMin), field("anchorMax", &RectTransform::_anchorMax),
                               field("anchoredPosition", &RectTransform::_anchoredPosition),
                               field("sizeDelta", &RectTransform::_sizeDelta), field("pivot", &RectTransform::_pivot));
    }

protected:
    void awake() override;

private:
    struct Driver {
        const Object* driver;
        unsigned properties;
    };

    Vector2 anchorReference() const;
    Rect computeRect() const;
    void catchUp() const;
    // Folds a move of the transform made behind our back into the anchored position.
    void pull() const;
    void place();
    void rectChanged();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    mutable Vector2 _anchoredPosition;  // a transform moved behind our back is folded in on read
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _pivot{0.5f, 0.5f};

    // What we last wrote to the transform, and under which parent.
    mutable Vector2 _written;
    mutable const GameObject* _placedParent = nullptr;
    Ref<RectTransform> _parentRect;
    mutable bool _placed = false;
    Rect _lastRect;
    bool _notifying = false;
    std::vector<Driver> _drivers;
};

}  // namespace engine
