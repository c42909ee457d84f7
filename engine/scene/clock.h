#pragma once

namespace engine {

// The engine's clocks. Kept in double so long sessions do not drift; read as float, as the game's
// own arithmetic expects.
class Clock {
public:
    static constexpr float defaultFixedDeltaTime = 0.02f;
    static constexpr double maxFixedBank = 1.0 / 3.0;

    int frameCount() const { return _frameCount; }
    // Inside a fixed step the game clock reads the fixed clock, as physics code expects.
    float time() const { return static_cast<float>(_inFixedStep ? _fixedTime : _time); }
    float unscaledTime() const { return static_cast<float>(_unscaledTime); }
    float realtimeSinceStartup() const { return static_cast<float>(_realtime); }
    double realtimeExact() const { return _realtime; }
    float fixedTime() const { return static_cast<float>(_fixedTime); }
    float deltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    bool inFixedStep() const { return _inFixedStep; }
    void setInFixedStep(bool inside) { _inFixedStep = inside; }
    float unscaledDeltaTime() const { return _unscaledDeltaTime; }
    float timeScale() const { return _timeScale; }
    float fixedDeltaTime() const { return _fixedDeltaTime; }

    void setTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    void setFixedDeltaTime(float step) { _fixedDeltaTime = step < 0.0f ? 0.0f : step; }

    // Starts a frame of `dt` real seconds.
    void beginFrame(double dt);
    // Takes one fixed step from the scaled time banked so far; false when none is due.
    bool takeFixedStep();

private:
    int _frameCount = 0;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    double _realtime = 0.0;
    double _fixedTime = 0.0;
    double _fixedBank = 0.0;
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _timeScale = 1.0f;
    float _fixedDeltaTime = defaultFixedDeltaTime;
    bool _inFixedStep = false;
};

}  // namespace engine
