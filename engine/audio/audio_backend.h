#pragma once

#include <cstdint>

#include "engine/audio/audio_voice.h"

namespace engine {

// Where voices are heard. The audio service keeps time itself, on the engine's real-time clock,
// and tells the backend what starts, changes and ends; a backend only makes (or records) sound.
// The listener volume is the engine's `listenerVolume()`, read as the backend mixes.
class AudioBackend {
public:
    virtual ~AudioBackend();

    virtual void start(const AudioVoice& voice) = 0;
    // The voice's volume, pitch or loop flag changed while it sounds.
    virtual void change(const AudioVoice& voice) = 0;
    // `ended`: it ran to its end; otherwise it was stopped.
    virtual void stop(std::uint64_t voiceId, bool ended) = 0;
};

}  // namespace engine
