/*
 * Keeps a clamped, optionally stepped value and shows it by moving the handle's anchors. Code and
 * drags change the value through set(), which snaps it, redraws and, if asked, notifies. Loading
 * writes the fields directly, so readFields repeats the range checks.
 */
#include "engine/ui/scrollbar.h"

#include <cmath>

#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/ui/axis.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Scrollbar::snap(float v) const {
    v = Mathf::clamp01(v);
    if (_numberOfSteps > 1) {
        const float steps = static_cast<float>(_numberOfSteps - 1);
        // Five steps make four intervals: 0.3 * 4 rounds to 1 and gives 0.25.
        v = std::round(v * steps) / steps;
    }
    return v;
}

void Scrollbar::set(float v, bool notify) {
    if (!std::isfinite(v)) {
        Log::error("Scrollbar: a value that is not finite is refused");
        return;
    }
    v = snap(v);
    // Compared after snapping, so dragging within one step neither redraws nor notifies.
    if (v == _value) return;
    _value = v;
    updateVisuals();
    if (notify) _onValueChanged.invoke(_value);
}

void Scrollbar::setSize(float size) {
    if (!std::isfinite(size)) {
        Log::error("Scrollbar: a size that is not finite is refused");
        return;
    }
    _size = Mathf::clamp01(size);
    updateVisuals();
}

void Scrollbar::setNumberOfSteps(int steps) {
    _numberOfSteps = steps < 0 ? 0 : steps;
    set(_value, true);
}

void Scrollbar::setDirection(SlideDirection direction) {
    _direction = direction;
    updateVisuals();
}

void Scrollbar::onBeginDrag(PointerEventData& data) {
    _dragStart = data.position;
    _dragStartValue = _value;
}

void Scrollbar::onDrag(PointerEventData& data) {
    if (!isInteractable()) return;
    RectTransform& own = RectTransform::of(gameObject());
    Vector2 start;
    Vector2 now;
    if (!own.screenPointToLocal(_dragStart, start) || !own.screenPointToLocal(data.position, now)) return;
    const int axis = axisOf(_direction);
    const Rect r = own.rect();
    // The handle's own length is no travel: a bar of 200 with size 0.2 leaves 160, so a move of 80
    // changes the value by 0.5.
    const float track = (axis == 0 ? r.width : r.height) * (1.0f - _size);
    if (track <= 0.0f) return;
    float moved = (axis == 0 ? now.x - start.x : now.y - start.y) / track;
    if (reversed(_direction)) moved = -moved;
    // Added to the value at the start of the drag; adding to the snapped current one would lose
    // moves smaller than a step.
    setValue(_dragStartValue + moved);
}

void Scrollbar::updateVisuals() {
    auto* handle = handleRect.get();
    if (!handle) return;
    const int axis = axisOf(_direction);
    // Value 0.5 with size 0.2 spans 0.4 to 0.6. Reversed, the span is mirrored: value 0 goes from
    // 0 to 0.2 over to 0.8 to 1.
    float lo = _value * (1.0f - _size);
    float hi = lo + _size;
    if (reversed(_direction)) {
        const float l = 1.0f - hi;
        hi = 1.0f - lo;
        lo = l;
    }
    Vector2 min = handle->anchorMin();
    Vector2 max = handle->anchorMax();
    setAxis(min, axis, lo);
    setAxis(max, axis, hi);
    handle->setAnchors(min, max);
}

void Scrollbar::readFields(const Json& fields) {
    ComponentOf::readFields(fields);
    _value = std::isfinite(_value) ? snap(_value) : 0.0f;
    _size = std::isfinite(_size) ? Mathf::clamp01(_size) : 0.2f;
    if (_numberOfSteps < 0) _numberOfSteps = 0;
    updateVisuals();
}

}  // namespace engine
