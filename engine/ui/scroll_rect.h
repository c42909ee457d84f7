#pragma once

#include "engine/math/vector2.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;
class Scrollbar;

// A scroll view: dragging moves the content rectangle inside the viewport (its own rectangle when
// none is set) along the axes it allows. Past the edges the content stretches back (elastic),
// stops (clamped) or goes anywhere (unrestricted); released, it glides on with inertia. The
// scroll position is normalised, 0 to 1 from the content's left and bottom edge, and scrollbars
// follow it both ways. Its motion runs in the late frame on unscaled time.
class ScrollRect : public ComponentOf<ScrollRect>, public PointerHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollRect();

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // of the speed kept after one second

    // The viewport's rectangle, or this object's without one.
    RectTransform& viewRect() const;
    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float value) { setNormalizedAxis(value, 0); }
    void setVerticalNormalizedPosition(float value) { setNormalizedAxis(value, 1); }
    Vector2 velocity() const { return _velocity; }
    void setVelocity(Vector2 v) { _velocity = v; }
    void stopMovement() { _velocity = {}; }
    bool isDragging() const { return _dragging; }
    UiEvent<Vector2>& onValueChanged() { return _onValueChanged; }

    // The content's bounds in the viewport's space.
    Rect contentBounds() const;

    PointerEventMask pointerEvents() const override {
        return PointerEventType::Down | PointerEventType::BeginDrag | PointerEventType::Drag | PointerEventType::EndDrag;
    }
    void onPointerDown(PointerEventData&) override { _velocity = {}; }
    void onBeginDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onEndDrag(PointerEventData& data) override;

    static constexpr auto fields() {
        return std::make_tuple(field("content", &ScrollRect::content), field("viewport", &ScrollRect::viewport),
                               field("horizontalScrollbar", &ScrollRect::horizontalScrollbar),
                               field("verticalScrollbar", &ScrollRect::verticalScrollbar),
                               field("horizontal", &ScrollRect::horizontal), field("vertical", &ScrollRect::vertical),
                               field("movementType", &ScrollRect::movementType), field("elasticity", &ScrollRect::elasticity),
                               field("inertia", &ScrollRect::inertia), field("decelerationRate", &ScrollRect::decelerationRate));
    }

protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    void setNormalizedAxis(float value, int axis);
    // How far the content must move so it no longer leaves the view, were it moved by `delta`.
    Vector2 calculateOffset(Vector2 delta) const;
    void setContentPosition(Vector2 position);
    void updateScrollbars();
    void connectScrollbars();
    void disconnectScrollbars();

    UiEvent<Vector2> _onValueChanged;
    Vector2 _velocity;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _previousPosition;
    bool _dragging = false;
    bool _hasPrevious = false;
    Ref<Scrollbar> _connectedHorizontal;
    Ref<Scrollbar> _connectedVertical;
    Delegate<void(float)> _horizontalListener;
    Delegate<void(float)> _verticalListener;
};

}  // namespace engine
