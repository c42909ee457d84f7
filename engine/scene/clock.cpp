#include "engine/scene/clock.h"

namespace engine {

void Clock::beginFrame(double dt) {
    if (dt < 0.0) dt = 0.0;
    ++_frameCount;
    const double scaled = dt * _timeScale;
    _unscaledTime += dt;
    _realtime += dt;
    _time += scaled;
    _unscaledDeltaTime = static_cast<float>(dt);
    _deltaTime = static_cast<float>(scaled);
    // No banking while the step is 0, and never more than a third of a second, so a long hitch
    // or a paused step does not come back as a burst of physics steps.
    if (_fixedDeltaTime > 0.0f) {
        _fixedBank += scaled;
        if (_fixedBank > maxFixedBank) _fixedBank = maxFixedBank;
    }
}

bool Clock::takeFixedStep() {
    if (_fixedDeltaTime <= 0.0f || _timeScale <= 0.0f) return false;
    // A hair of tolerance so that 0.01 + 0.01 counts as one 0.02 step.
    const double step = _fixedDeltaTime;
    if (_fixedBank + 1e-9 < step) return false;
    _fixedBank -= step;
    if (_fixedBank < 0.0) _fixedBank = 0.0;
    _fixedTime += step;
    return true;
}

}  // namespace engine
