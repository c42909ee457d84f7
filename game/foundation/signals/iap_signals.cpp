/*
 * Turns granted purchases into player-rig signals: a start-up hook runs Init, which binds each
 * claim slot to a handler that switches a mode on.
 */
#include "game/foundation/signals/iap_signals.h"

#include "engine/scene/startup_hooks.h"
#include "game/foundation/signals/player_signals.h"

namespace hexring {
namespace {

const engine::StartupHook initHook(engine::StartupPhase::AfterSceneLoad, "IAPSignals.Init", &IAPSignals::Init);

}  // namespace

void IAPSignals::Init() {
    PermanentDoubleHandsClaimed.assign(&IAPSignals::DoubleHandsClaimed);
    PermanentFrenzyModeClaimed.assign(&IAPSignals::FrenzyModeClaimed);
    // Permanent and chapter claims both end in SetDoublehandActive(true), so listeners there
    // cannot tell them apart.
    ChapterBasedDoubleHandsClaimed.assign(&IAPSignals::ChapterDoubleHandsClaimed);
}

void IAPSignals::DoubleHandsClaimed() { PlayerSignals::SetDoublehandActive(true); }

void IAPSignals::FrenzyModeClaimed() { PlayerSignals::SetFrenzyModeActive(true); }

void IAPSignals::ChapterDoubleHandsClaimed() { PlayerSignals::SetDoublehandActive(true); }

}  // namespace hexring
