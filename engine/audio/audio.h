#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_voice.h"
#include "engine/ref.h"

namespace engine {

class AudioSource;
class Clock;
class Resources;
class SilentAudioBackend;

// The engine's audio: the clips by resource path, the voices sounding on sources and the backend
// that makes them heard (silent unless the window sets a real one). A voice keeps time on the real
// clock, whatever the time scale: it ends after its clip's length over its pitch in real seconds.
class Audio {
public:
    Audio(const Clock& clock, Resources& resources);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    AudioBackend& backend() { return *_backend; }
    // Null sets a fresh silent backend. Voices sounding now start again on the new one.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    // The backend when it is the silent one, else null.
    SilentAudioBackend* silentBackend();

    // The clip of a WAV file under the content folder ("Audio/throw_common", with or without
    // ".wav"), loaded once; null, logged, when there is none or it cannot be read.
    AudioClipHandle loadClip(std::string_view resourcePath);
    // Makes a clip made in code loadable by its resource path (its name when it has none), so
    // documents can name it.
    AudioClipHandle addClip(std::shared_ptr<AudioClip> clip);

    std::size_t playingCount() const;
    // Ends the voices whose time has come; runs at the end of every frame once anything played.
    void update();

private:
    friend class AudioSource;

    struct Entry {
        AudioVoice voice;
        Ref<AudioSource> source;
        float volumeScale = 1.0f;
        double endsAt = 0.0;
    };

    void start(AudioSource& source, AudioClipHandle clip, float volumeScale, bool oneShot);
    void stop(const AudioSource& source, bool oneShotsToo);
    void retune(const AudioSource& source);
    bool isPlaying(const AudioSource& source) const;
    float time(const AudioSource& source) const;

    double now() const;
    bool ended(const Entry& entry) const;
    static double positionAt(const AudioVoice& voice, double when);
    static double endOf(const AudioVoice& voice);
    void hookFrame();

    const Clock& _clock;
    Resources& _resources;
    std::unique_ptr<AudioBackend> _backend;
    std::map<std::string, AudioClipHandle, std::less<>> _clips;
    std::vector<Entry> _entries;
    std::uint64_t _nextVoiceId = 1;
    bool _frameHooked = false;
};

}  // namespace engine
