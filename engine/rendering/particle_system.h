#pragma once

#include "engine/data/json_field.h"
#include "engine/math/color.h"
#include "engine/scene/component_of.h"
#include "engine/signals/handler_list.h"

namespace engine {

// A particle emitter. Headless it is a clock and a state: it plays for `duration` seconds of game
// time (looping or once), paused or stopped, and reports when it stops. The particles themselves
// are left to the window, which draws `particleCount()` of them from the emission settings.
//
// It advances in its every-frame callback on scaled time times `simulationSpeed`, so it stands
// still while the time scale is 0. Disabling it stops it silently; enabling it plays it again
// when `playOnAwake` is set.
class ParticleSystem : public ComponentOf<ParticleSystem> {
public:
    enum class State { Stopped, Playing, Paused };

    float duration = 5.0f;  // seconds of one run
    bool looping = true;
    bool playOnAwake = true;
    float simulationSpeed = 1.0f;
    float emissionRate = 10.0f;  // particles a second
    float startLifetime = 5.0f;  // seconds a particle lives
    float startSize = 1.0f;
    Color startColor = Color::white();

    static constexpr auto fields() {
        return std::make_tuple(field("duration", &ParticleSystem::duration), field("looping", &ParticleSystem::looping),
                               field("playOnAwake", &ParticleSystem::playOnAwake),
                               field("simulationSpeed", &ParticleSystem::simulationSpeed),
                               field("emissionRate", &ParticleSystem::emissionRate),
                               field("startLifetime", &ParticleSystem::startLifetime),
                               field("startSize", &ParticleSystem::startSize),
                               field("startColor", &ParticleSystem::startColor));
    }

    // Raised once each time the system stops: a run that is not looping reaches its end, or
    // `stop` is called while it plays or is paused.
    HandlerList<void(ParticleSystem&)> onStopped;

    // `withChildren` applies the call to every particle system below this one too, inactive
    // ones included. A stopped system starts from 0; a paused one goes on where it stood.
    void play(bool withChildren = true);
    void stop(bool withChildren = true);
    void pause(bool withChildren = true);
    // Steps the system by `seconds` of its own time at once and leaves it paused there (or stopped,
    // when a run that is not looping reaches its end). `restart` starts from 0 first.
    void simulate(float seconds, bool withChildren = true, bool restart = true);

    State state() const { return _state; }
    bool isPlaying() const { return _state == State::Playing; }
    bool isPaused() const { return _state == State::Paused; }
    bool isStopped() const { return _state == State::Stopped; }
    // Seconds into the current run.
    float time() const;
    // Seconds since the last start from 0, across loops.
    double totalTime() const { return _elapsed; }
    // How many particles are alive in this simple model: the emission rate over the time emitted,
    // no longer than a particle's lifetime.
    int particleCount() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    template <class F>
    void forEach(bool withChildren, F&& f);
    void advance(double seconds);
    void finish();
    double runLength() const;

    State _state = State::Stopped;
    double _elapsed = 0.0;
};

}  // namespace engine
