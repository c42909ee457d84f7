#pragma once

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slide_direction.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum (whole numbers if asked), shown by a fill rectangle
// spanning the value's fraction of the slider and a handle at it. Pressing or dragging on it
// sets the value under the pointer while it is interactable.
class Slider : public ComponentOf<Slider, Selectable>, public PointerHandler {
public:
    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return _wholeNumbers; }
    void setWholeNumbers(bool whole);
    float value() const { return _value; }
    // Clamped to the range (and rounded for whole numbers); listeners hear a change.
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    // The value as a fraction of the range.
    float normalizedValue() const;
    void setNormalizedValue(float fraction);
    SlideDirection direction() const { return _direction; }
    void setDirection(SlideDirection direction);
    UiEvent<float>& onValueChanged() { return _onValueChanged; }

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    PointerEventMask pointerEvents() const override { return PointerEventType::Down | PointerEventType::Drag; }
    void onPointerDown(PointerEventData& data) override { follow(data); }
    void onDrag(PointerEventData& data) override { follow(data); }

    void readFields(const Json& fields) override;

    static constexpr auto fields() {
        return std::tuple_cat(selectableFields(),
                              std::make_tuple(field("minValue", &Slider::_minValue), field("maxValue", &Slider::_maxValue),
                                              field("wholeNumbers", &Slider::_wholeNumbers), field("value", &Slider::_value),
                                              field("direction", &Slider::_direction), field("fillRect", &Slider::fillRect),
                                              field("handleRect", &Slider::handleRect)));
    }

protected:
    void onEnable() override { updateVisuals(); }

private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    void follow(const PointerEventData& data);
    void updateVisuals();

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    SlideDirection _direction = SlideDirection::LeftToRight;
    UiEvent<float> _onValueChanged;
};

}  // namespace engine
