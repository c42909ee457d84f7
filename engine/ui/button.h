#pragma once

#include "engine/scene/component_of.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// Clicks: a press and release over it that did not become a drag calls its click listeners once,
// while it is interactable.
class Button : public ComponentOf<Button, Selectable>, public PointerHandler {
public:
    UiEvent<>& onClick() { return _onClick; }
    // Whether a press it took is still down.
    bool isPressed() const { return _pressed; }

    PointerEventMask pointerEvents() const override {
        return PointerEventType::Down | PointerEventType::Up | PointerEventType::Click;
    }
    void onPointerDown(PointerEventData&) override { _pressed = true; }
    void onPointerUp(PointerEventData&) override { _pressed = false; }
    void onPointerClick(PointerEventData& data) override;

    static constexpr auto fields() { return selectableFields(); }

protected:
    void onDisable() override { _pressed = false; }

private:
    UiEvent<> _onClick;
    bool _pressed = false;
};

}  // namespace engine
