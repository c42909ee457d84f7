#pragma once

#include <tuple>

#include "engine/data/asset_ref.h"
#include "engine/ref.h"
#include "engine/rendering/particle_system.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "game/foundation/config/assets/frenzy_mode_remote_config.h"

namespace hexring {

// Frenzy mode: a faster fire rate, a bigger hand and its particles. Off in every level until
// switched on; a bought frenzy mode switches it on at start.
class FrenzyModeListener : public engine::ComponentOf<FrenzyModeListener> {
public:
    static constexpr float FrenzyScale = 1.2f;
    static constexpr float ScaleSeconds = 0.2f;

    engine::AssetRef<FrenzyModeRemoteConfig> remoteConfig;
    engine::Ref<engine::ParticleSystem> frenzyParticle;
    // Scaled up while frenzy mode is on.
    engine::Ref<engine::GameObject> handParent;

    static constexpr auto fields() {
        using F = FrenzyModeListener;
        return std::make_tuple(engine::field("remoteConfig", &F::remoteConfig),
                               engine::field("frenzyParticle", &F::frenzyParticle),
                               engine::field("handParent", &F::handParent));
    }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void SetFrenzyModeActive(bool active);
    void SwitchOn();
    void SwitchOff();
};

}  // namespace hexring
