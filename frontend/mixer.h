#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace frontend {

// The SDL_mixer device and the sounds it has loaded, shared by the audio backend and the window
// that opened it; closed when the last holder lets go.
class Mixer {
public:
    static constexpr int channels = 32;

    // None, with the reason in `error`, when no audio device opens.
    static std::shared_ptr<Mixer> open(std::string& error);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // The file's samples, loaded once; null (logged once) when it cannot be read.
    Mix_Chunk* chunk(const std::filesystem::path& file);
    // -1 when no channel is free. `loop`: until halted.
    int play(Mix_Chunk* chunk, bool loop, float volume);
    void setVolume(int channel, float volume);
    void halt(int channel);
    bool isPlaying(int channel) const;
    // The listener's volume, over every channel.
    void setMasterVolume(float volume);
    float masterVolume() const { return _master; }

private:
    Mixer() = default;

    std::map<std::string, Mix_Chunk*> _chunks;  // null for files that failed
    float _master = -1.0f;
};

}  // namespace frontend
