#pragma once

namespace engine {

// The current engine's clocks, for code that has no engine at hand.
class Time {
public:
    static int frameCount();
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void setTimeScale(float scale);
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float step);
};

}  // namespace engine
