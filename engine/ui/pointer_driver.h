#pragma once

#include "engine/math/vector2.h"

namespace engine {

class Engine;

// Drives one pointer through the same path as the window: each call queues its input and steps
// the engine one frame per input at a fixed frame time, so the clock is whatever the test makes it.
class PointerDriver {
public:
    explicit PointerDriver(Engine& engine, double frameTime = 1.0 / 60.0, int pointerId = 0);

    void press(Vector2 point);
    // In `frames` equal steps from the current point, one frame each.
    void moveTo(Vector2 point, int frames = 1);
    void release();
    // Press, then release one frame later without moving.
    void tap(Vector2 point);
    // Press at `from`, move to `to` in `frames` steps, release there.
    void drag(Vector2 from, Vector2 to, int frames = 5);
    // Frames with no input.
    void wait(int frames = 1);

    Vector2 position() const { return _position; }
    bool isPressed() const { return _pressed; }

private:
    Engine& _engine;
    double _frameTime;
    int _pointerId;
    Vector2 _position;
    bool _pressed = false;
};

}  // namespace engine
