/*
 * Holds a value and shows its place in the range through the anchors of the fill and handle. A
 * press or drag goes to follow, which turns the pointer into a fraction, then through
 * setNormalizedValue to set, where the value is clamped, stored, drawn and announced in that
 * order. The range setters redraw by themselves as well, because set returns early when the value
 * stays equal.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/ui/axis.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::setMinValue(float v) {
    if (!std::isfinite(v)) {
        Log::error("Slider: a minimum that is not finite is refused");
        return;
    }
    _minValue = v;
    set(_value, true);
    updateVisuals();
}

void Slider::setMaxValue(float v) {
    if (!std::isfinite(v)) {
        Log::error("Slider: a maximum that is not finite is refused");
        return;
    }
    _maxValue = v;
    set(_value, true);
    // Needed even when the value stays put: 5 in 0..10 stands at 0.5, and raising the maximum to
    // 20 moves it to 0.25.
    updateVisuals();
}

void Slider::setWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    set(_value, true);
    updateVisuals();
}

void Slider::setDirection(SlideDirection direction) {
    _direction = direction;
    updateVisuals();
}

float Slider::clampValue(float v) const {
    // The minimum may be set above the maximum, so the bounds are put in order first.
    const float lo = std::min(_minValue, _maxValue);
    const float hi = std::max(_minValue, _maxValue);
    v = Mathf::clamp(v, lo, hi);
    if (_wholeNumbers) v = std::round(v);
    return v;
}

void Slider::set(float v, bool notify) {
    if (!std::isfinite(v)) {
        Log::error("Slider: a value that is not finite is refused");
        return;
    }
    v = clampValue(v);
    // Compared after clamping, so dragging on past an end does not notify again.
    if (v == _value) return;
    _value = v;
    updateVisuals();
    if (notify) _onValueChanged.invoke(_value);
}

float Slider::normalizedValue() const {
    if (_minValue == _maxValue) return 0.0f;
    return Mathf::inverseLerp(_minValue, _maxValue, _value);
}

void Slider::setNormalizedValue(float fraction) {
    if (!std::isfinite(fraction)) {
        Log::error("Slider: a fraction that is not finite is refused");
        return;
    }
    setValue(Mathf::lerp(_minValue, _maxValue, fraction));
}

void Slider::follow(const PointerEventData& data) {
    if (!isInteractable()) return;
    RectTransform* area = nullptr;
    // Measures in the handle's parent, or else the fill's, because updateVisuals places both by
    // anchors, which are fractions of the parent.
    if (auto* h = handleRect.get()) area = h->parentRect();
    if (!area) {
        if (auto* f = fillRect.get()) area = f->parentRect();
    }
    if (!area) area = &RectTransform::of(gameObject());
    Vector2 local;
    if (!area->screenPointToLocal(data.position, local)) return;
    const Rect r = area->rect();
    const int axis = axisOf(_direction);
    const float length = axis == 0 ? r.width : r.height;
    if (length <= 0.0f) return;
    float fraction = Mathf::clamp01(((axis == 0 ? local.x - r.x : local.y - r.y)) / length);
    // With RightToLeft, range 0 to 1 and a width of 200, a press 50 from the left turns 0.25 into
    // 0.75, and updateVisuals puts the handle's anchors at 0.25, under the pointer.
    if (reversed(_direction)) fraction = 1.0f - fraction;
    setNormalizedValue(fraction);
}

void Slider::updateVisuals() {
    const int axis = axisOf(_direction);
    const bool back = reversed(_direction);
    const float n = normalizedValue();
    if (auto* fill = fillRect.get()) {
        Vector2 lo = fill->anchorMin();
        Vector2 hi = fill->anchorMax();
        setAxis(lo, axis, back ? 1.0f - n : 0.0f);
        setAxis(hi, axis, back ? 1.0f : n);
        fill->setAnchors(lo, hi);
    }
    if (auto* handle = handleRect.get()) {
        Vector2 lo = handle->anchorMin();
        Vector2 hi = handle->anchorMax();
        setAxis(lo, axis, back ? 1.0f - n : n);
        setAxis(hi, axis, back ? 1.0f - n : n);
        handle->setAnchors(lo, hi);
    }
}

void Slider::readFields(const Json& fields) {
    ComponentOf::readFields(fields);
    if (!std::isfinite(_minValue)) _minValue = 0.0f;
    if (!std::isfinite(_maxValue)) _maxValue = 1.0f;
    // The bounds are repaired first because clampValue reads them; no listener is told of a value
    // corrected here.
    _value = std::isfinite(_value) ? clampValue(_value) : _minValue;
    updateVisuals();
}

}  // namespace engine
