/*
 * Records what a backend is told instead of making sound. One list keeps every start as it was,
 * the other follows the voices still sounding by id, and each voice removed from it adds to the
 * ended or the stopped count.
 */
#include "engine/audio/silent_audio_backend.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

void SilentAudioBackend::start(const AudioVoice& voice) {
    const Engine* engine = Engine::tryCurrent();
    _played.push_back({voice, engine ? engine->listenerVolume() : 1.0f});
    _playing.push_back(voice);
}

void SilentAudioBackend::change(const AudioVoice& voice) {
    auto it = std::find_if(_playing.begin(), _playing.end(), [&](const AudioVoice& v) { return v.id == voice.id; });
    // A change for an id that is not sounding is ignored; the record in `_played` keeps the values
    // from the start.
    if (it != _playing.end()) *it = voice;
}

void SilentAudioBackend::stop(std::uint64_t voiceId, bool ended) {
    const auto removed = std::erase_if(_playing, [&](const AudioVoice& v) { return v.id == voiceId; });
    // An unknown or repeated id counts as neither ended nor stopped.
    if (removed == 0) return;
    if (ended) ++_ended;
    else ++_stopped;
}

std::size_t SilentAudioBackend::playCount(std::string_view clipName) const {
    return static_cast<std::size_t>(std::count_if(_played.begin(), _played.end(), [&](const Played& p) {
        return p.voice.clip && p.voice.clip->name() == clipName;
    }));
}

// Voices still sounding stay in `_playing`, so their later stops are found and counted from zero.
void SilentAudioBackend::clear() {
    _played.clear();
    _ended = 0;
    _stopped = 0;
}

}  // namespace engine
