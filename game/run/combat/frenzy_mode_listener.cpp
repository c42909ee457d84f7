/*
 * Switches a fire-rate effect, a larger hand and particles on or off whenever SetFrenzyModeActive
 * is raised. The listener subscribes in awake, and start raises that same signal when the stored
 * preference is 1, so a kept frenzy mode takes the same path as one switched on during play. The
 * fire-rate effect is filed under FrenzyModeRewardedID, and switching off removes it by that id.
 */
#include "game/run/combat/frenzy_mode_listener.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "engine/tween/tweens.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/fx/particle_manager.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/stats/float_effect.h"

namespace hexring {
namespace {

const engine::ComponentType<FrenzyModeListener> componentType("FrenzyModeListener");

using FlagHandler = engine::Delegate<void(bool)>;

// The modifier is fetched through a signal at each use. Null is logged here, and both callers then
// skip just the fire-rate part.
FloatEffect* fireRate() {
    FloatEffect* modifier = PlayerSignals::GetFireRateEffect()();
    if (!modifier) engine::Log::error("FrenzyModeListener: no fire-rate modifier");
    return modifier;
}

}  // namespace

void FrenzyModeListener::awake() {
    PlayerSignals::SetFrenzyModeActive.add(FlagHandler::bind<&FrenzyModeListener::SetFrenzyModeActive>(*this));
}

void FrenzyModeListener::onDestroy() {
    PlayerSignals::SetFrenzyModeActive.remove(FlagHandler::bind<&FrenzyModeListener::SetFrenzyModeActive>(*this));
}

void FrenzyModeListener::start() {
    if (engine::Engine::current().preferences().getInt(PlayerPrefsKeys::PermanentFrenzyModeInt, 0) == 1) {
        // Raising the signal, instead of calling SwitchOn, lets other subscribers hear of it too.
        // This object hears it because awake has already subscribed.
        PlayerSignals::SetFrenzyModeActive.raise(true);
    }
}

void FrenzyModeListener::SetFrenzyModeActive(bool active) {
    engine::Log::info(std::string("SET FRENZY MODE ") + (active ? "True" : "False"));
    if (active) {
        SwitchOn();
    } else {
        SwitchOff();
    }
}

void FrenzyModeListener::SwitchOn() {
    if (auto* particle = frenzyParticle.get()) {
        particle->gameObject().setActive(true);
        particle->play();
    }
    if (FloatEffect* modifier = fireRate()) {
        if (const FrenzyModeRemoteConfig* config = remoteConfig.get()) {
            modifier->AddOrUpdateEffect(ConstValues::FrenzyModeRewardedID,
                                        config->RemoteProperties().fireRateMultiplier);
        } else {
            engine::Log::error("FrenzyModeListener: no frenzy-mode configuration");
        }
    }
    engine::GameObject* hand = handParent.get();
    // Without a hand there is neither scaling nor the particle effect at its position, but the
    // fire rate has already been changed by now.
    if (!hand) return;
    engine::Tweens::scale(*hand, FrenzyScale, ScaleSeconds);
    if (ParticleManager* particles = ParticleManager::Instance()) {
        particles->PlayParticle(ConstValues::FrenzyModeRewardedID, hand->transform().position(), hand);
    }
}

void FrenzyModeListener::SwitchOff() {
    if (auto* particle = frenzyParticle.get()) particle->pause();
    if (FloatEffect* modifier = fireRate()) modifier->RemoveEffect(ConstValues::FrenzyModeRewardedID);
    // The target is a scale of 1, not a division by FrenzyScale, so switching off twice does not
    // shrink the hand further.
    if (engine::GameObject* hand = handParent.get()) engine::Tweens::scale(*hand, 1.0f, ScaleSeconds);
}

}  // namespace hexring
