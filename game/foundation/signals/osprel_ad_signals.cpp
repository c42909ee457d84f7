#include "game/foundation/signals/osprel_ad_signals.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/startup_hooks.h"

namespace hexring {
namespace {

// Back to the game's own values, not to whatever was in force before the ad.
constexpr float playingTimeScale = 1.0f;
constexpr float playingFixedStep = 0.02f;

void setGameClock(float timeScale, float fixedStep) {
    auto* engine = engine::Engine::tryCurrent();
    if (!engine) {
        engine::Log::error("OsprelAdSignals: no engine to set the game clock on");
        return;
    }
    engine->setTimeScale(timeScale);
    engine->setFixedDeltaTime(fixedStep);
}

void stopGameTime() { setGameClock(0.0f, 0.0f); }
void restartGameTime() { setGameClock(playingTimeScale, playingFixedStep); }

const engine::StartupHook initHook(engine::StartupPhase::AfterSceneLoad, "OsprelAdSignals.Init",
                                   &OsprelAdSignals::Init);

}  // namespace

void OsprelAdSignals::Init() {
    // Taken out first so that a second start-up in the same process keeps a single pair.
    OnAdvertisementBegan.remove(&stopGameTime);
    OnAdvertisementBegan.add(&stopGameTime);
    OnAdvertisementEnded.remove(&restartGameTime);
    OnAdvertisementEnded.add(&restartGameTime);
}

}  // namespace hexring
