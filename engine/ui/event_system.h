#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_event_type.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class Engine;
class GameObject;

// Pointer input for the UI, one per engine (made on first use). Presses, moves and releases are
// queued from anywhere (the window, a test driver) and dispatched at the start of the next frame,
// in the Input phase, in the order they came:
// - a press goes to the nearest down handler upward from the topmost hit (that object takes the
//   press; with no down handler, the nearest click handler does), and the nearest drag handler is
//   noted;
// - a move beyond the drag threshold from the press point begins a drag: begin drag, then a drag
//   (with the delta since the last event) at every move; the press can no longer click, and a
//   press taken by another object than the drag's is released at once;
// - a release sends up to the press's object, a click when it still can and the release is over
//   the same click handler (so at most one click per press), then end drag.
// Single touch unless multi-touch is enabled: while one pointer is down, others are ignored.
class EventSystem {
public:
    explicit EventSystem(Engine& engine);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The system of Engine::current(); null without an engine.
    static EventSystem* tryCurrent();
    // The same; throws std::logic_error without an engine.
    static EventSystem& current();

    void pointerDown(Vector2 position, int pointerId = 0);
    void pointerMove(Vector2 position, int pointerId = 0);
    // At the pointer's last position, or moving there first.
    void pointerUp(int pointerId = 0);
    void pointerUp(Vector2 position, int pointerId = 0);

    bool multiTouchEnabled() const { return _multiTouch; }
    void setMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }
    // Screen units a press must travel before it drags (10 unless set).
    float dragThreshold() const { return _dragThreshold; }
    void setDragThreshold(float threshold);

    // Every element under a screen point across the canvases, topmost first.
    std::vector<RaycastResult> raycastAll(Vector2 point) const;
    // The state of a pointer that is down; null otherwise.
    const PointerEventData* pointer(int pointerId = 0) const;
    bool isPointerPressed(int pointerId = 0) const { return pointer(pointerId) != nullptr; }

    // Sends one event to exactly `target`: every enabled handler of that kind on it. False when
    // it has none.
    static bool execute(GameObject& target, PointerEventType type, PointerEventData& data);
    // The nearest object from `start` upward with an enabled handler of that kind; null for none.
    static GameObject* getEventHandler(GameObject& start, PointerEventType type);
    // Sends the event to that object; returns it (null when none takes the event).
    static GameObject* executeHierarchy(GameObject& start, PointerEventType type, PointerEventData& data);

    Engine& engine() const { return _engine; }
    void attach(const std::shared_ptr<EventSystem>& self);
    // Dispatches what is queued now; the Input phase calls it.
    void processQueued();

private:
    enum class Kind { Down, Move, Up };
    struct Input {
        Kind kind;
        Vector2 position;
        bool hasPosition;
        int pointerId;
    };

    void press(Vector2 position, int pointerId);
    void move(Vector2 position, int pointerId);
    void release(int pointerId);
    RaycastResult topHit(Vector2 point) const;

    Engine& _engine;
    std::vector<Input> _queue;
    std::map<int, PointerEventData> _pointers;  // the pointers that are down
    bool _multiTouch = false;
    float _dragThreshold = 10.0f;
};

}  // namespace engine
