/*
 * Moves the content by its anchored position, from drags, from scrollbars and from its own motion
 * in lateUpdate. Drags place the content directly while lateUpdate measures their speed; once
 * released, lateUpdate springs it back or lets it glide. contentBounds and calculateOffset supply
 * the geometry for this, in the viewport's space. lateUpdate also compares the position with that
 * of the previous frame, and this is where listeners hear of a move, whatever caused it.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/ui/axis.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_types.h"

namespace engine {
namespace {

// How far content dragged `overStretching` past an edge of a view `viewSize` long shows: less and
// less as it goes on.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Grows with the distance but stays below viewSize: in a view of 1000, a pull of 100 shows as
    // about 52 and one of 1000 as about 355. The sign is that of the pull.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

ScrollRect::ScrollRect() { UiTypes::ensureRegistered(); }

RectTransform& ScrollRect::viewRect() const {
    if (auto* v = viewport.get()) return *v;
    return RectTransform::of(gameObject());
}

Rect ScrollRect::contentBounds() const {
    RectTransform* c = content.get();
    if (!c) return {};
    const Transform& view = viewRect().gameObject().transform();
    const auto corners = c->worldCorners();
    Vector2 lo{Mathf::infinity, Mathf::infinity};
    Vector2 hi{-Mathf::infinity, -Mathf::infinity};
    for (const auto& corner : corners) {
        const Vector3 p = view.inverseTransformPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view sits within it by its pivot.
    const Rect viewBounds = viewRect().rect();
    const Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // The bounds are widened to the view's size, the slack split by the pivot: content of 60
        // in a view of 100 with pivot 0.5 gains 20 on either side, while pivot 1 puts all 40 on
        // the low side and keeps the high edge. After this the bounds are no smaller than the
        // view, which calculateOffset relies on.
        const float missing = axisOf(viewBounds.size(), axis) - (axisOf(hi, axis) - axisOf(lo, axis));
        if (missing > 0.0f) {
            setAxis(lo, axis, axisOf(lo, axis) - missing * axisOf(pivot, axis));
            setAxis(hi, axis, axisOf(hi, axis) + missing * (1.0f - axisOf(pivot, axis)));
        }
    }
    return Rect::minMax(lo, hi);
}

Vector2 ScrollRect::normalizedPosition() const {
    const Rect bounds = contentBounds();
    const Rect view = viewRect().rect();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = axisOf(bounds.size(), axis) - axisOf(view.size(), axis);
        const float viewMin = axisOf(view.min(), axis);
        const float contentMin = axisOf(bounds.min(), axis);
        // Nothing is hidden, so dividing would blow up; the answer is one end or the other.
        if (hidden <= 0.001f) {
            setAxis(out, axis, viewMin > contentMin + 0.001f ? 1.0f : 0.0f);
        } else {
            // With content of 300 in a view of 100, 200 is hidden; content starting 50 below the
            // view's minimum gives 0.25.
            setAxis(out, axis, (viewMin - contentMin) / hidden);
        }
    }
    return out;
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
    setNormalizedAxis(position.x, 0);
    setNormalizedAxis(position.y, 1);
}

void ScrollRect::setNormalizedAxis(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!std::isfinite(value)) {
        Log::error("Scroll view: a scroll position that is not finite is refused");
        return;
    }
    const Rect bounds = contentBounds();
    const Rect view = viewRect().rect();
    const float hidden = axisOf(bounds.size(), axis) - axisOf(view.size(), axis);
    // The reverse of normalizedPosition: 0.25 with 200 hidden puts the content's minimum 50 below
    // the view's. The value is not clamped, so one outside 0 to 1 places the content past an edge.
    const float wantedMin = axisOf(view.min(), axis) - value * hidden;
    const float move = wantedMin - axisOf(bounds.min(), axis);
    if (std::abs(move) < 0.0001f) return;
    Vector2 p = c->anchoredPosition();
    setAxis(p, axis, axisOf(p, axis) + move);
    c->setAnchoredPosition(p);
    // Left running, the glide would carry the content away from the position just set. Listeners
    // are not called here; lateUpdate notices the move.
    _velocity = {};
    updateScrollbars();
}

Vector2 ScrollRect::calculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect bounds = contentBounds();
    const Rect view = viewRect().rect();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float min = axisOf(bounds.min(), axis) + axisOf(delta, axis);
        const float max = axisOf(bounds.max(), axis) + axisOf(delta, axis);
        const float maxOffset = axisOf(view.max(), axis) - max;
        const float minOffset = axisOf(view.min(), axis) - min;
        // Negative when the low edge has come inside the view: a view from 0 to 100 and content
        // from 30 to 250 give -30. As the bounds are at least as long as the view, both edges
        // cannot be inside at once, so one test excludes the other.
        if (minOffset < -0.001f) setAxis(offset, axis, minOffset);
        else if (maxOffset > 0.001f) setAxis(offset, axis, maxOffset);
    }
    return offset;
}

void ScrollRect::setContentPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 p = c->anchoredPosition();
    if (horizontal) p.x = position.x;
    if (vertical) p.y = position.y;
    if (p != c->anchoredPosition()) c->setAnchoredPosition(p);
}

void ScrollRect::onBeginDrag(PointerEventData& data) {
    RectTransform* c = content.get();
    if (!c || !isActiveAndEnabled()) return;
    // From the press point, so the content keeps up with the finger from the first drag on.
    if (!viewRect().screenPointToLocal(data.pressPosition, _pointerStart)) return;
    _contentStart = c->anchoredPosition();
    // Set last, so a press point that could not be converted leaves the drag off and onDrag
    // ignores what follows.
    _dragging = true;
}

void ScrollRect::onDrag(PointerEventData& data) {
    RectTransform* c = content.get();
    if (!_dragging || !c || !isActiveAndEnabled()) return;
    Vector2 local;
    if (!viewRect().screenPointToLocal(data.position, local)) return;
    // Worked out from the start of the drag and not from the last position; otherwise the elastic
    // resistance below would be applied again on top of itself at every event.
    Vector2 position = _contentStart + (local - _pointerStart);
    const Vector2 offset = calculateOffset(position - c->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Rect view = viewRect().rect();
        // The offset has just put the content back at the edge; this lets part of the pull through
        // again. An offset of -100 in a view of 1000 leaves it about 52 past the edge.
        if (offset.x != 0.0f) position.x -= rubberDelta(offset.x, view.width);
        if (offset.y != 0.0f) position.y -= rubberDelta(offset.y, view.height);
    }
    setContentPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::lateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    // Repeated every frame because the scrollbar fields are public and may be pointed at another
    // bar at any time.
    connectScrollbars();
    const float dt = Engine::current().clock().unscaledDeltaTime();
    const Vector2 offset = calculateOffset({});
    if (!_dragging && dt > 0.0f && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float v = axisOf(_velocity, axis);
            float p = axisOf(position, axis);
            // Comes before the inertia case so that content past an edge springs back even with
            // inertia off.
            if (movementType == MovementType::Elastic && axisOf(offset, axis) != 0.0f) {
                p = Mathf::smoothDamp(p, p + axisOf(offset, axis), v, elasticity, dt);
                if (std::abs(v) < 1.0f) v = 0.0f;
            } else if (inertia) {
                // The power of dt makes the slowdown independent of the frame rate: at 0.135, a
                // speed of 1000 is 135 after one second however many frames that took. Decay alone
                // would not reach zero, hence the cut-off below 1.
                v *= std::pow(decelerationRate, dt);
                if (std::abs(v) < 1.0f) v = 0.0f;
                p += v * dt;
            } else {
                v = 0.0f;
            }
            setAxis(_velocity, axis, v);
            setAxis(position, axis, p);
        }
        if (movementType == MovementType::Clamped) position += calculateOffset(position - c->anchoredPosition());
        setContentPosition(position);
    }
    const Vector2 now = c->anchoredPosition();
    if (_dragging && inertia && dt > 0.0f && _hasPrevious) {
        const Vector2 fresh = (now - _previousPosition) / dt;
        // Blends towards the speed of this frame, a fifth of the way at dt 0.02, so one jerky
        // frame does not decide the glide. Holding still before letting go makes the speed fade.
        // It must run before _previousPosition is overwritten below.
        _velocity = Vector2::lerp(_velocity, fresh, dt * 10.0f);
    }
    // The first pass just records the position and fits the bars; listeners hear of later moves.
    if (!_hasPrevious || now != _previousPosition) {
        updateScrollbars();
        if (_hasPrevious) _onValueChanged.invoke(normalizedPosition());
        _previousPosition = now;
        _hasPrevious = true;
    }
}

void ScrollRect::updateScrollbars() {
    RectTransform* c = content.get();
    if (!c) return;
    const Rect bounds = contentBounds();
    const Rect view = viewRect().rect();
    const Vector2 normalized = normalizedPosition();
    if (auto* bar = horizontalScrollbar.get()) {
        bar->setSize(bounds.width > 0 ? Mathf::clamp01(view.width / bounds.width) : 1.0f);
        // Without notifying, because the bar's listener would scroll the content in turn: a bar
        // with steps would pull it to the nearest step.
        bar->setValueWithoutNotify(normalized.x);
    }
    if (auto* bar = verticalScrollbar.get()) {
        bar->setSize(bounds.height > 0 ? Mathf::clamp01(view.height / bounds.height) : 1.0f);
        bar->setValueWithoutNotify(normalized.y);
    }
}

void ScrollRect::connectScrollbars() {
    // If either bar was swapped both are unhooked, and the code below hooks up whichever are set.
    // With nothing changed the call does nothing.
    if (_connectedHorizontal != horizontalScrollbar || _connectedVertical != verticalScrollbar) disconnectScrollbars();
    if (!_connectedHorizontal && horizontalScrollbar) {
        _horizontalListener = Delegate<void(float)>::owned(*this, [this](float v) { setHorizontalNormalizedPosition(v); });
        horizontalScrollbar->onValueChanged().addListener(_horizontalListener);
        _connectedHorizontal = horizontalScrollbar;
    }
    if (!_connectedVertical && verticalScrollbar) {
        _verticalListener = Delegate<void(float)>::owned(*this, [this](float v) { setVerticalNormalizedPosition(v); });
        verticalScrollbar->onValueChanged().addListener(_verticalListener);
        _connectedVertical = verticalScrollbar;
    }
}

void ScrollRect::disconnectScrollbars() {
    // Goes by the remembered bars, since the public fields may already name others and the
    // listener would stay on the old one.
    if (auto* bar = _connectedHorizontal.get()) bar->onValueChanged().removeListener(_horizontalListener);
    if (auto* bar = _connectedVertical.get()) bar->onValueChanged().removeListener(_verticalListener);
    _connectedHorizontal.reset();
    _connectedVertical.reset();
}

void ScrollRect::onEnable() {
    connectScrollbars();
    updateScrollbars();
}

// Drag and speed are dropped so that enabling it again does not resume an old motion.
void ScrollRect::onDisable() {
    disconnectScrollbars();
    _dragging = false;
    _velocity = {};
}

}  // namespace engine
