/*
 * Plays a scripted pointer into the current event system, running one engine step of fixed length
 * after each queued event. The last point is kept between calls, so a move starts from it and a
 * release lifts there.
 */
#include "engine/ui/pointer_driver.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/event_system.h"

namespace engine {

// A frame time of zero or less falls back to 1/60 of a second.
PointerDriver::PointerDriver(Engine& engine, double frameTime, int pointerId)
    : _engine(engine), _frameTime(frameTime > 0.0 ? frameTime : 1.0 / 60.0), _pointerId(pointerId) {}

void PointerDriver::press(Vector2 point) {
    _position = point;
    _pressed = true;
    EventSystem::current().pointerDown(point, _pointerId);
    _engine.step(_frameTime);
}

void PointerDriver::moveTo(Vector2 point, int frames) {
    if (frames < 1) {
        Log::error("A pointer move takes at least one frame; moving in one");
        frames = 1;
    }
    const Vector2 from = _position;
    // Counting from 1 leaves out the start point and lands exactly on the target: four frames use
    // 0.25, 0.5, 0.75 and 1.
    for (int i = 1; i <= frames; ++i) {
        _position = Vector2::lerpUnclamped(from, point, static_cast<float>(i) / static_cast<float>(frames));
        EventSystem::current().pointerMove(_position, _pointerId);
        _engine.step(_frameTime);
    }
}

void PointerDriver::release() {
    _pressed = false;
    EventSystem::current().pointerUp(_position, _pointerId);
    _engine.step(_frameTime);
}

void PointerDriver::tap(Vector2 point) {
    press(point);
    release();
}

void PointerDriver::drag(Vector2 from, Vector2 to, int frames) {
    press(from);
    moveTo(to, frames);
    release();
}

void PointerDriver::wait(int frames) {
    for (int i = 0; i < frames; ++i) _engine.step(_frameTime);
}

}  // namespace engine
