/*
 * Forwards each call to the engine that is current at that moment and stores nothing itself. Frame
 * count and times are read from the engine's clock, while the time scale and the fixed step are
 * read and set on the engine.
 */
#include "engine/scene/time.h"

#include "engine/engine.h"

namespace engine {

int Time::frameCount() { return Engine::current().clock().frameCount(); }
float Time::time() { return Engine::current().clock().time(); }
float Time::deltaTime() { return Engine::current().clock().deltaTime(); }
float Time::unscaledTime() { return Engine::current().clock().unscaledTime(); }
float Time::unscaledDeltaTime() { return Engine::current().clock().unscaledDeltaTime(); }
float Time::realtimeSinceStartup() { return Engine::current().clock().realtimeSinceStartup(); }
float Time::timeScale() { return Engine::current().timeScale(); }
void Time::setTimeScale(float scale) { Engine::current().setTimeScale(scale); }
float Time::fixedDeltaTime() { return Engine::current().fixedDeltaTime(); }
void Time::setFixedDeltaTime(float step) { Engine::current().setFixedDeltaTime(step); }

}  // namespace engine
