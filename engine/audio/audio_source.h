#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/data/json_field.h"
#include "engine/scene/component_of.h"

namespace engine {

// Plays clips at its object. `play` sounds its own clip from the start (again, when it already
// plays); `playOneShot` sounds any clip once beside it. Both keep real time, so a source stops by
// itself after the clip's length over the pitch in real seconds while the time scale is 0. It
// only plays while active and enabled, and being disabled stops it.
class AudioSource : public ComponentOf<AudioSource> {
public:
    static constexpr float minPitch = -3.0f;
    static constexpr float maxPitch = 3.0f;

    static constexpr auto fields() {
        return std::make_tuple(field("clip", &AudioSource::_clip), field("volume", &AudioSource::_volume),
                               field("pitch", &AudioSource::_pitch), field("loop", &AudioSource::_loop),
                               field("playOnAwake", &AudioSource::_playOnAwake));
    }

    const AudioClipHandle& clip() const { return _clip; }
    // A different clip (none clears it) stops what the source's own clip was playing.
    void setClip(AudioClipHandle clip);
    // 0..1.
    float volume() const { return _volume; }
    void setVolume(float volume);
    // -3..3; the speed the clip runs at, so it lasts its length over the pitch's size.
    float pitch() const { return _pitch; }
    void setPitch(float pitch);
    bool loop() const { return _loop; }
    void setLoop(bool loop);
    bool playOnAwake() const { return _playOnAwake; }
    void setPlayOnAwake(bool play) { _playOnAwake = play; }

    void play();
    // `clip` once at `volumeScale` times the source's volume; the source's own clip is untouched.
    void playOneShot(AudioClipHandle clip, float volumeScale = 1.0f);
    // Stops everything the source plays, one-shots included.
    void stop();

    // True while any of its clips sounds.
    bool isPlaying() const;
    // Seconds into its own clip; 0 when that is not playing.
    float time() const;

    void readFields(const Json& fields) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool canPlay(const char* what) const;
    void retune();

    AudioClipHandle _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _playOnAwake = false;
};

}  // namespace engine
