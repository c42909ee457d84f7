/*
 * Turns what is asked of a source into calls on the engine's audio service, which does the timing
 * and holds what is sounding; the source itself keeps only its settings. Volume and pitch are
 * clamped on the way in, and a changed setting is passed on to voices already started. Starting a
 * sound needs the source active and enabled, while stopping needs only that it is not destroyed.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

const ComponentType<AudioSource> registration("AudioSource");

}  // namespace

void AudioSource::setClip(AudioClipHandle clip) {
    if (clip == _clip) return;
    _clip = std::move(clip);
    // False limits the stop to the source's own clip, so one-shots sound on; `stop` passes true to
    // end them too.
    if (!isDestroyed()) Engine::current().audio().stop(*this, false);
}

void AudioSource::setVolume(float volume) {
    _volume = Mathf::clamp01(volume);
    retune();
}

void AudioSource::setPitch(float pitch) {
    _pitch = Mathf::clamp(pitch, minPitch, maxPitch);
    retune();
}

void AudioSource::setLoop(bool loop) {
    _loop = loop;
    retune();
}

void AudioSource::play() {
    if (!canPlay("play")) return;
    if (!_clip) {
        Log::warning("AudioSource on " + name() + " has no clip to play");
        return;
    }
    // The source's own clip plays at scale 1 and is not marked as a one-shot.
    Engine::current().audio().start(*this, _clip, 1.0f, false);
}

void AudioSource::playOneShot(AudioClipHandle clip, float volumeScale) {
    if (!canPlay("play a one-shot")) return;
    if (!clip) {
        Log::warning("AudioSource on " + name() + " was asked to play a one-shot of no clip");
        return;
    }
    Engine::current().audio().start(*this, std::move(clip), Mathf::clamp01(volumeScale), true);
}

void AudioSource::stop() {
    if (isDestroyed()) return;
    Engine::current().audio().stop(*this, true);
}

bool AudioSource::isPlaying() const { return Engine::current().audio().isPlaying(*this); }

float AudioSource::time() const { return Engine::current().audio().time(*this); }

// Fields read from a document are set directly, past the setters, so the ranges are enforced again
// here before the audio service sees them.
void AudioSource::readFields(const Json& fields) {
    ComponentOf<AudioSource>::readFields(fields);
    _volume = Mathf::clamp01(_volume);
    _pitch = Mathf::clamp(_pitch, minPitch, maxPitch);
    retune();
}

void AudioSource::onEnable() {
    // This runs at every enabling, not just the first. Checking the clip here avoids the warning
    // `play` gives for a source without one.
    if (_playOnAwake && _clip) play();
}

void AudioSource::onDisable() { stop(); }

bool AudioSource::canPlay(const char* what) const {
    if (isDestroyed()) return false;
    if (!isActiveAndEnabled()) {
        Log::warning("Cannot " + std::string(what) + " on the disabled AudioSource of " + name());
        return false;
    }
    return true;
}

void AudioSource::retune() {
    if (isDestroyed()) return;
    // Settings may change while no engine exists, for example when fields are read; there is then
    // nothing sounding to update.
    if (Engine* engine = Engine::tryCurrent()) engine->audio().retune(*this);
}

}  // namespace engine
