#pragma once

#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slide_direction.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

// A position in [0, 1] shown by a handle that takes `size` of the track; in steps when the
// number of steps is above 1. Dragging moves the value with the pointer while it is interactable.
class Scrollbar : public ComponentOf<Scrollbar, Selectable>, public PointerHandler {
public:
    float value() const { return _value; }
    // Clamped to [0, 1] and snapped to the steps; listeners hear a change.
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    float size() const { return _size; }
    // Clamped to [0, 1].
    void setSize(float size);
    int numberOfSteps() const { return _numberOfSteps; }
    void setNumberOfSteps(int steps);
    SlideDirection direction() const { return _direction; }
    void setDirection(SlideDirection direction);
    UiEvent<float>& onValueChanged() { return _onValueChanged; }

    Ref<RectTransform> handleRect;

    PointerEventMask pointerEvents() const override { return PointerEventType::BeginDrag | PointerEventType::Drag; }
    void onBeginDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;

    void readFields(const Json& fields) override;

    static constexpr auto fields() {
        return std::tuple_cat(selectableFields(),
                              std::make_tuple(field("value", &Scrollbar::_value), field("size", &Scrollbar::_size),
                                              field("numberOfSteps", &Scrollbar::_numberOfSteps),
                                              field("direction", &Scrollbar::_direction),
                                              field("handleRect", &Scrollbar::handleRect)));
    }

protected:
    void onEnable() override { updateVisuals(); }

private:
    void set(float v, bool notify);
    float snap(float v) const;
    void updateVisuals();

    float _value = 0.0f;
    float _size = 0.2f;
    int _numberOfSteps = 0;
    SlideDirection _direction = SlideDirection::LeftToRight;
    UiEvent<float> _onValueChanged;
    float _dragStartValue = 0.0f;
    Vector2 _dragStart;
};

}  // namespace engine
