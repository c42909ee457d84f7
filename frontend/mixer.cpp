/*
 * Opens the audio device through a factory, loads sounds on first request and plays them on
 * numbered channels. A path goes through chunk() to a Mix_Chunk the mixer owns, and play() turns
 * that into a channel for the later calls. Those ignore negative channels, so the result of a
 * failed play can be passed on unchecked.
 */
#include "frontend/mixer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/log.h"

namespace frontend {
namespace {

// Clamped before scaling, so 0.5 gives 64 of SDL_mixer's 128 and 1.7 gives 128.
int level(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::shared_ptr<Mixer> Mixer::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("no audio device: ") + Mix_GetError();
        // No Mixer exists yet whose destructor would undo the init.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channels);
    std::shared_ptr<Mixer> mixer(new Mixer());
    // _master starts at -1, so this gets past the equality check in setMasterVolume and reaches
    // the device.
    mixer->setMasterVolume(1.0f);
    return mixer;
}

Mixer::~Mixer() {
    // Channels must stop before the chunks they read from are freed.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : _chunks) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::chunk(const std::filesystem::path& file) {
    const std::string key = file.string();
    if (auto it = _chunks.find(key); it != _chunks.end()) return it->second;
    Mix_Chunk* loaded = Mix_LoadWAV(key.c_str());
    if (!loaded) engine::Log::error("The sound " + key + " cannot be played: " + Mix_GetError());
    _chunks[key] = loaded;
    return loaded;
}

int Mixer::play(Mix_Chunk* chunk, bool loop, float volume) {
    if (!chunk) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // A channel keeps the volume of its previous sound, so it is set anew for each one.
    if (channel >= 0) Mix_Volume(channel, level(volume));
    return channel;
}

void Mixer::setVolume(int channel, float volume) {
    if (channel >= 0) Mix_Volume(channel, level(volume));
}

void Mixer::halt(int channel) {
    if (channel >= 0) Mix_HaltChannel(channel);
}

bool Mixer::isPlaying(int channel) const { return channel >= 0 && Mix_Playing(channel) != 0; }

void Mixer::setMasterVolume(float volume) {
    if (volume == _master) return;
    _master = volume;
    Mix_MasterVolume(level(volume));
}

}  // namespace frontend
