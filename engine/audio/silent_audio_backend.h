#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// The headless backend: no sound, the same bookkeeping. It lists every voice started, with the
// listener volume at that moment, and which voices are sounding now, so tests can assert on both.
class SilentAudioBackend : public AudioBackend {
public:
    struct Played {
        AudioVoice voice;
        float listenerVolume = 1.0f;
    };

    void start(const AudioVoice& voice) override;
    void change(const AudioVoice& voice) override;
    void stop(std::uint64_t voiceId, bool ended) override;

    // Every start, oldest first.
    const std::vector<Played>& played() const { return _played; }
    // The voices sounding now, in the order they started, as last changed.
    const std::vector<AudioVoice>& playing() const { return _playing; }
    std::size_t playCount(std::string_view clipName) const;
    std::size_t endedCount() const { return _ended; }
    std::size_t stoppedCount() const { return _stopped; }
    void clear();

private:
    std::vector<Played> _played;
    std::vector<AudioVoice> _playing;
    std::size_t _ended = 0;
    std::size_t _stopped = 0;
};

}  // namespace engine
