#include "frontend/mixer_audio_backend.h"

#include "engine/audio/audio_voice.h"
#include "frontend/mixer.h"

namespace frontend {

MixerAudioBackend::MixerAudioBackend(std::shared_ptr<Mixer> mixer) : _mixer(std::move(mixer)), _owners(Mixer::channels, 0) {}

MixerAudioBackend::~MixerAudioBackend() {
    for (const auto& [voice, channel] : _channels) {
        if (channel >= 0 && static_cast<std::size_t>(channel) < _owners.size() && _owners[channel] == voice) _mixer->halt(channel);
    }
}

void MixerAudioBackend::start(const engine::AudioVoice& voice) {
    if (!voice.clip || voice.clip->file().empty()) return;
    const int channel = _mixer->play(_mixer->chunk(voice.clip->file()), voice.loop, voice.volume);
    if (channel < 0) return;
    if (static_cast<std::size_t>(channel) >= _owners.size()) _owners.resize(channel + 1, 0);
    _owners[channel] = voice.id;
    _channels[voice.id] = channel;
}

int MixerAudioBackend::channelOf(std::uint64_t voiceId) const {
    auto it = _channels.find(voiceId);
    if (it == _channels.end() || _owners[it->second] != voiceId) return -1;
    return it->second;
}

void MixerAudioBackend::change(const engine::AudioVoice& voice) {
    if (const int channel = channelOf(voice.id); channel >= 0) _mixer->setVolume(channel, voice.volume);
}

void MixerAudioBackend::stop(std::uint64_t voiceId, bool ended) {
    if (const int channel = channelOf(voiceId); channel >= 0) {
        // A clip the game counts as over plays out its tail: the game times it at its pitch,
        // which the mixer does not apply, so halting it would cut pitched sounds short.
        if (!ended) _mixer->halt(channel);
        _owners[channel] = 0;
    }
    _channels.erase(voiceId);
}

}  // namespace frontend
