/*
 * Runs a particle system as a clock with three states: stopped, playing and paused. Frame updates
 * and simulate both add time through advance, which ends a run that does not loop by calling
 * finish. The public controls go through forEach, which applies them to this system or to those of
 * the whole subtree.
 */
#include "engine/rendering/particle_system.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

const ComponentType<ParticleSystem> registration("ParticleSystem");

// Frame times are floats; sixty of them make a second only to within a few millionths.
constexpr double kEndTolerance = 1e-5;

}  // namespace

void ParticleSystem::play(bool withChildren) {
    forEach(withChildren, [](ParticleSystem& s) {
        // A paused system keeps its elapsed time, so play resumes it.
        if (s._state == State::Stopped) s._elapsed = 0.0;
        s._state = State::Playing;
    });
}

void ParticleSystem::stop(bool withChildren) {
    forEach(withChildren, [](ParticleSystem& s) {
        if (s._state != State::Stopped) s.finish();
    });
}

void ParticleSystem::pause(bool withChildren) {
    forEach(withChildren, [](ParticleSystem& s) {
        if (s._state == State::Playing) s._state = State::Paused;
    });
}

void ParticleSystem::simulate(float seconds, bool withChildren, bool restart) {
    // Negative steps count as 0; time does not run backwards.
    const double step = std::max(0.0f, seconds);
    forEach(withChildren, [step, restart](ParticleSystem& s) {
        if (restart || s._state == State::Stopped) s._elapsed = 0.0;
        // Set before advancing, because advance may end the run; set afterwards, it would
        // overwrite Stopped.
        s._state = State::Paused;
        s.advance(step);
    });
}

float ParticleSystem::time() const {
    const double length = runLength();
    if (!looping) return static_cast<float>(std::min(_elapsed, length));
    // With a duration of 5, an elapsed 12 gives 2. A zero length is kept away from fmod, which
    // would return NaN.
    return length > 0.0 ? static_cast<float>(std::fmod(_elapsed, length)) : 0.0f;
}

int ParticleSystem::particleCount() const {
    if (_state == State::Stopped || emissionRate <= 0.0f) return 0;
    // At rate 10 and lifetime 5, 2 seconds give 20 particles, and from 5 seconds on the count
    // stays at 50.
    const double emitted = std::min(_elapsed, static_cast<double>(std::max(0.0f, startLifetime)));
    return static_cast<int>(std::floor(emissionRate * emitted));
}

void ParticleSystem::onEnable() {
    // Starts this system alone; those below have their own playOnAwake.
    if (playOnAwake) play(false);
}

void ParticleSystem::onDisable() {
    // Resets the fields directly, since finish would raise onStopped.
    _state = State::Stopped;
    _elapsed = 0.0;
}

void ParticleSystem::update() {
    if (_state != State::Playing) return;
    advance(static_cast<double>(Engine::current().clock().deltaTime()) * std::max(0.0f, simulationSpeed));
}

template <class F>
void ParticleSystem::forEach(bool withChildren, F&& f) {
    if (isDestroyed()) return;
    if (!withChildren || !hasGameObject()) {
        f(*this);
        return;
    }
    // Handles: a stopped callback may destroy systems further down the list.
    std::vector<Ref<ParticleSystem>> systems;
    for (ParticleSystem* s : gameObject().getComponentsInChildren<ParticleSystem>(true)) systems.emplace_back(*s);
    for (const auto& s : systems) {
        // A handle whose system was destroyed meanwhile gives null and is skipped.
        if (ParticleSystem* live = s.get()) f(*live);
    }
}

void ParticleSystem::advance(double seconds) {
    _elapsed += seconds;
    // For a duration of 5, an elapsed 4.999995 already ends the run, so rounding does not cost an
    // extra frame.
    if (!looping && _elapsed + kEndTolerance >= runLength()) finish();
}

void ParticleSystem::finish() {
    // State and time are reset before the handlers run, so a handler sees a stopped system and may
    // call play without having it undone.
    _state = State::Stopped;
    _elapsed = 0.0;
    onStopped.forEach([this](const auto& handler) { World::guarded([&] { handler(*this); }); });
}

double ParticleSystem::runLength() const { return std::max(0.0f, duration); }

}  // namespace engine
