#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

// One clip sounding on a source, as the audio service hands it to a backend.
struct AudioVoice {
    std::uint64_t id = 0;
    AudioClipHandle clip;
    std::string sourceName;
    float volume = 1.0f;  // the source's volume times a one-shot's own scale, before the listener's
    float pitch = 1.0f;
    bool loop = false;
    bool oneShot = false;
    double startedAt = 0.0;  // engine real time
    float position = 0.0f;   // seconds into the clip when it started or last changed
};

}  // namespace engine
