#pragma once

#include <tuple>

#include "engine/ref.h"
#include "engine/rendering/particle_system.h"
#include "engine/scene/component_of.h"

namespace hexring {

// Plays a particle system by hand, one physics step at a time, through one run of its duration;
// `speed` is how many of those steps each physics step counts for.
class ParticleSimulator : public engine::ComponentOf<ParticleSimulator> {
public:
    engine::Ref<engine::ParticleSystem> particle;
    float speed = 1.0f;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("particle", &ParticleSimulator::particle),
                               engine::field("speed", &ParticleSimulator::speed));
    }

    bool IsPlaying() const { return _isPlaying; }

protected:
    void onEnable() override;
    void fixedUpdate() override;

private:
    float _currentPlayStep = 0.0f;
    bool _isPlaying = false;
    bool _restart = false;
};

}  // namespace hexring
