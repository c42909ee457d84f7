#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace frontend {

class Mixer;

// The engine's voices heard through SDL_mixer: each voice on a channel of its own at the voice's
// volume, looping when it loops. The engine keeps the time; a voice it ends is halted, unless
// its channel has been handed to a newer voice meanwhile. Clips made in code have no samples and
// stay silent. SDL_mixer cannot change a chunk's pitch, so pitch is not heard.
class MixerAudioBackend : public engine::AudioBackend {
public:
    explicit MixerAudioBackend(std::shared_ptr<Mixer> mixer);
    ~MixerAudioBackend() override;

    void start(const engine::AudioVoice& voice) override;
    void change(const engine::AudioVoice& voice) override;
    void stop(std::uint64_t voiceId, bool ended) override;

    // The channel sounding a voice now; -1 for none.
    int channelOf(std::uint64_t voiceId) const;

private:
    std::shared_ptr<Mixer> _mixer;
    std::map<std::uint64_t, int> _channels;
    std::vector<std::uint64_t> _owners;  // the voice each channel last took
};

}  // namespace frontend
