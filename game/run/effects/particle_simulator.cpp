/*
 * Advances a particle system from the physics step, counting progress until it passes the number
 * of steps in the system's duration. Enabling rewinds the counter and asks for a restart.
 */
#include "game/run/effects/particle_simulator.h"

#include "engine/engine.h"
#include "engine/scene/component_types.h"

namespace hexring {
namespace {

const engine::ComponentType<ParticleSimulator> componentType("ParticleSimulator");

}  // namespace

void ParticleSimulator::onEnable() {
    _isPlaying = true;
    _restart = true;
    _currentPlayStep = 0.0f;
}

void ParticleSimulator::fixedUpdate() {
    engine::ParticleSystem* system = particle.get();
    if (!system) return;
    // Physics steps never run with a step of 0, so this divides safely.
    const float step = engine::Engine::current().fixedDeltaTime();
    // The cast drops the fraction: a duration of 1.1 with a step of 0.25 gives 4.
    const int steps = static_cast<int>(system->duration / step);
    if (_currentPlayStep <= static_cast<float>(steps)) {
        if (_isPlaying) system->simulate(step, true, _restart);
        // Only the first simulated step after enabling restarts the system; later ones carry on
        // from it.
        _restart = false;
        _currentPlayStep += speed;
    } else {
        _isPlaying = false;
    }
}

}  // namespace hexring
