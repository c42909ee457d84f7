#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Writes the simple sounds the game ships with: a mono 16-bit PCM WAV of a sine tone, with a few
// milliseconds of fade at each end so it starts and stops without a click.
class WavWriter {
public:
    static constexpr int defaultSampleRate = 44100;

    // The bytes of the file. A frequency or length that is not a positive number gives silence or
    // no samples; amplitude is clamped to 0..1.
    static std::string tone(float frequency, float seconds, int sampleRate = defaultSampleRate,
                            float amplitude = 0.5f);
    // Writes the tone to `file` (folders made as needed); false, logged, when it cannot.
    static bool writeTone(const std::filesystem::path& file, float frequency, float seconds,
                          int sampleRate = defaultSampleRate, float amplitude = 0.5f);
};

}  // namespace engine
