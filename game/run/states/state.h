#pragma once

namespace engine {
struct PointerEventData;
}

namespace hexring {

// One state of the run's state machine, owned by InputManager: it hears the input surface's
// pointer events and the frame update while it is current.
class State {
public:
    virtual ~State() = default;

    virtual void OnPointerDown(engine::PointerEventData& eventData) = 0;
    virtual void OnPointerUp(engine::PointerEventData& eventData) = 0;
    virtual void OnDrag(engine::PointerEventData& eventData) = 0;
    virtual void OnEndDrag(engine::PointerEventData& eventData) = 0;
    // The state became current.
    virtual void OnStart() = 0;
    // Once a frame while current.
    virtual void OnUpdate() = 0;
    // The state stops being current, or is about to start again.
    virtual void OnExit() = 0;

protected:
    State() = default;
};

}  // namespace hexring
