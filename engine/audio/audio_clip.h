#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/data/json_value.h"

namespace engine {

// A sound's data as the engine knows it: a name and a length. Content clips are WAV files named
// by resource path ("Audio/throw_common" is content/Audio/throw_common.wav); their samples stay
// in the file for the backend that plays them. Clips are shared and never change once made.
class AudioClip {
public:
    AudioClip(std::string name, double lengthSeconds, int frequency = 44100, int channels = 1);

    // Reads the RIFF header of a WAV file; null, logged, when it is not a WAV file we can time.
    static std::shared_ptr<AudioClip> loadWav(const std::filesystem::path& file, std::string name = {});

    const std::string& name() const { return _name; }
    // Seconds at pitch 1.
    float length() const { return static_cast<float>(_length); }
    double lengthExact() const { return _length; }
    int frequency() const { return _frequency; }
    int channels() const { return _channels; }
    // Sample frames.
    std::int64_t samples() const { return _samples; }

    // How documents name the clip: its resource path once loaded or registered, else empty.
    const std::string& resourcePath() const { return _resourcePath; }
    void setResourcePath(std::string path) { _resourcePath = std::move(path); }
    // The WAV file it came from; empty for a clip made in code.
    const std::filesystem::path& file() const { return _file; }

private:
    std::string _name;
    double _length;
    int _frequency;
    int _channels;
    std::int64_t _samples;
    std::string _resourcePath;
    std::filesystem::path _file;
};

using AudioClipHandle = std::shared_ptr<const AudioClip>;

// A clip field is the clip's resource path; reading one loads the clip through the engine's audio.
template <>
struct JsonValue<AudioClipHandle> {
    static Json write(const AudioClipHandle& clip);
    static void read(const Json& j, AudioClipHandle& out);
};

}  // namespace engine
