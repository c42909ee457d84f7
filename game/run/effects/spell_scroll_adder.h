#pragma once

#include <tuple>

#include "engine/ref.h"
#include "engine/rendering/particle_system.h"
#include "engine/scene/component_of.h"

namespace hexring {

// On the collected scroll's particle: when the particle has flown its run and stops, the scroll
// counts towards the wand's progress.
class SpellScrollAdder : public engine::ComponentOf<SpellScrollAdder> {
public:
    static constexpr auto fields() { return std::tuple<>(); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    void OnParticleSystemStopped(engine::ParticleSystem& system);

    engine::Ref<engine::ParticleSystem> _system;
};

}  // namespace hexring
