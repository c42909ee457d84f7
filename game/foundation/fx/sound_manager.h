/*
 * Declares the sound player together with its bookkeeping of sources. Callers ask for a kind and a
 * clip index; the private tasks do the playing and move each source between the idle and the
 * playing list. A pooled source is in one of these two lists at a time, while a third list
 * remembers every source created so that a reset can reach them all.
 */
#pragma once

#include <tuple>
#include <vector>

#include "core/mono_singleton_dont_destroy.h"
#include "engine/audio/audio_source.h"
#include "engine/data/asset_ref.h"
#include "engine/data/template.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/tasks/task.h"
#include "game/foundation/fx/audio_source_sound_pair.h"
#include "game/foundation/fx/sound_data.h"
#include "game/foundation/fx/sound_type.h"

namespace hexring {

// Plays short one-shot sounds by kind on pooled sources, with a per-kind cap on simultaneous plays,
// and switches all audio on or off. The first instance survives scene loads.
class SoundManager : public engine::ComponentOf<SoundManager, kelvaro::MonoSingletonDontDestroy<SoundManager>> {
public:
    // Bounds of the pitch drawn when a caller asks for a random one; otherwise the pitch is 1.
    static constexpr float minRandomPitch = 0.9f;
    static constexpr float maxRandomPitch = 1.5f;

    // Holds the clips and also the running counts. Without it plays are dropped.
    engine::AssetRef<SoundData> soundData;
    engine::Ref<engine::AudioSource> ambiance;
    engine::Ref<engine::AudioSource> staticSource;
    engine::AssetRef<engine::Template> audioSourcePrefab;
    // Shared by all running counted loops, so clearing it ends each at its next check. It is left
    // out of fields(), being run-time state.
    bool loopSounds = false;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("soundData", &SoundManager::soundData),
                               engine::field("ambiance", &SoundManager::ambiance),
                               engine::field("staticSource", &SoundManager::staticSource),
                               engine::field("audioSourcePrefab", &SoundManager::audioSourcePrefab));
    }

    void PlaySound(SoundType soundType, int index, bool randomPitch);
    // The overloads differ in argument order. Two plain integers after the kind are ambiguous and
    // do not compile, so pass a real float or bool.
    void PlaySound(SoundType soundType, float pitch, int index);
    void PlaySoundStatic(SoundType soundType, float pitch, int index);
    engine::Task<> PlaySoundWithCount(SoundType soundType, float pitch, int count, int index);
    void PlaySoundRandom(SoundType soundType, bool randomPitch);
    void CancelSound(SoundType type);
    void ResetSounds();
    void SetSoundActive(bool active);
    void SetVolume(float volume);
    static float Evaluate(float a);
    static engine::Task<> WaitSeconds(float delaySeconds, bool unscaled);

    void OnValidateSingleton() override;

    // Sources are added to this list but not removed, so destroyed ones still count.
    std::size_t PooledSourceCount() const { return _allAudioSources.size(); }
    std::size_t IdleSourceCount() const { return _audioSourcePool.size(); }
    std::size_t PlayingCount() const { return _playingAudioSourceTypePair.size(); }

protected:
    void start() override;

private:
    // The clip to play, or none (the play is dropped) when the kind is missing, capped or has no
    // such clip.
    MySound* Playable(SoundType soundType, int index);
    // Returns an idle source or a new one, or null after logging when the template cannot supply
    // one.
    engine::AudioSource* TakeSource();
    engine::Task<> PlayOnPooledSource(SoundType soundType, float pitch, int index);
    engine::Task<> PlayOnStaticSource(SoundType soundType, float pitch, int index);

    std::vector<engine::Ref<engine::AudioSource>> _audioSourcePool;
    std::vector<AudioSourceSoundPair> _playingAudioSourceTypePair;
    std::vector<engine::Ref<engine::AudioSource>> _allAudioSources;
};

}  // namespace hexring
