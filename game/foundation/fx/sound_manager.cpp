/*
 * Plays one-shot sounds by kind and limits how many plays of a kind overlap. A request passes
 * Playable, which checks the table, the cap and the clip, then takes a source, starts the clip and
 * waits out its length in a detached task. During the wait a PlayCount keeps the kind's count
 * raised in the shared sound table, and the source sits in the playing list. Afterwards the source
 * goes back to the idle list. The static path uses one fixed source and skips both lists.
 */
#include "game/foundation/fx/sound_manager.h"

#include <algorithm>

#include "core/ext_task.h"
#include "engine/data/object_document.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/wait.h"

namespace hexring {
namespace {

const engine::ComponentType<SoundManager> componentType("SoundManager");

// Lowers a kind's count when its play ends however it ends, so no kind is muted for good by a
// play that never finished (the manager destroyed mid-play, a wait cut short).
class PlayCount {
public:
    // Keeps the table reference and the kind, not the entry's address, and searches again at the
    // end, because the entry may have moved or gone during the wait.
    explicit PlayCount(MySound& sound, engine::AssetRef<SoundData> table) : _table(std::move(table)), _type(sound.soundType) {
        ++sound.soundCount;
    }
    // A copy would lower the count a second time for a single play.
    PlayCount(const PlayCount&) = delete;
    PlayCount& operator=(const PlayCount&) = delete;
    ~PlayCount() {
        if (SoundData* table = _table.get()) {
            if (MySound* sound = table->Find(_type)) sound->soundCount = std::max(0, sound->soundCount - 1);
        }
    }

private:
    engine::AssetRef<SoundData> _table;
    SoundType _type;
};

// A clip of 1.2347 seconds becomes 1234.7, then 1234, and waits 1.234 seconds.
double clipWait(const engine::AudioClip& clip) {
    // Whole milliseconds, truncated, of real time.
    return static_cast<double>(static_cast<long long>(clip.lengthExact() * 1000.0)) / 1000.0;
}

}  // namespace

void SoundManager::start() { OnValidateSingleton(); }

void SoundManager::OnValidateSingleton() {
    // The base class settles the singleton first; the reset then silences the sources and ends any
    // counted loop.
    MonoSingletonDontDestroy::OnValidateSingleton();
    ResetSounds();
}

MySound* SoundManager::Playable(SoundType soundType, int index) {
    SoundData* table = soundData.get();
    MySound* sound = table ? table->Find(soundType) : nullptr;
    if (!sound) return nullptr;
    // With a limit of 3, a play is accepted at a count of 2 and dropped at 3. The drop is silent,
    // while a bad index below logs an error.
    if (sound->limit > 0 && sound->soundCount >= sound->limit) return nullptr;
    if (index < 0 || index >= static_cast<int>(sound->clips.size()) || !sound->clips[static_cast<std::size_t>(index)]) {
        engine::Log::error("No clip " + std::to_string(index) + " for sound " + std::string(ToString(soundType)));
        return nullptr;
    }
    return sound;
}

engine::AudioSource* SoundManager::TakeSource() {
    while (!_audioSourcePool.empty()) {
        auto source = _audioSourcePool.back();
        _audioSourcePool.pop_back();
        // Sources destroyed while idle leave empty references, which are discarded until a live
        // one turns up.
        if (source) return source.get();
    }
    engine::Template* prefab = audioSourcePrefab.get();
    if (!prefab) {
        engine::Log::error("SoundManager has no audio source template");
        return nullptr;
    }
    engine::ObjectDocument::Placement placement;
    // New sources hang under the manager's own object.
    placement.parent = &gameObject();
    auto& copy = engine::ObjectDocument::instantiate(prefab->document(), placement);
    auto* source = copy.getComponent<engine::AudioSource>();
    if (!source) {
        engine::Log::error("The audio source template has no AudioSource");
        // Without this the unusable copy would stay under the manager, and each further play would
        // add another.
        engine::Engine::current().destroyImmediate(copy);
        return nullptr;
    }
    _allAudioSources.emplace_back(*source);
    return source;
}

void SoundManager::PlaySound(SoundType soundType, int index, bool randomPitch) {
    const float pitch = randomPitch ? engine::Engine::current().random().range(minRandomPitch, maxRandomPitch) : 1.0f;
    PlaySound(soundType, pitch, index);
}

void SoundManager::PlaySound(SoundType soundType, float pitch, int index) {
    PlayOnPooledSource(soundType, pitch, index).forget();
}

void SoundManager::PlaySoundStatic(SoundType soundType, float pitch, int index) {
    PlayOnStaticSource(soundType, pitch, index).forget();
}

engine::Task<> SoundManager::PlayOnPooledSource(SoundType soundType, float pitch, int index) {
    MySound* sound = Playable(soundType, index);
    if (!sound) co_return;
    engine::AudioSource* source = TakeSource();
    if (!source) co_return;
    // The source can be destroyed during the wait, so the code after it tests this reference and
    // leaves the raw pointer alone.
    engine::Ref<engine::AudioSource> lent(*source);
    _playingAudioSourceTypePair.push_back({soundType, lent});
    const engine::AudioClipHandle clip = sound->clips[static_cast<std::size_t>(index)];
    source->setPitch(pitch);
    source->playOneShot(clip);
    // There is no suspension between the cap check in Playable and this count, so another play
    // cannot slip in between them.
    PlayCount count(*sound, soundData);
    co_await engine::sleepRealtime(clipWait(*clip));
    // Matches by source, since several plays of the same kind can be in the list together.
    std::erase_if(_playingAudioSourceTypePair, [&](const AudioSourceSoundPair& p) { return p.source == lent; });
    if (lent) _audioSourcePool.push_back(lent);
}

// These plays count towards the kind's cap but are missing from the playing list, so CancelSound
// does not reach them; ResetSounds does. All of them share one source, and each sets its pitch
// anew.
engine::Task<> SoundManager::PlayOnStaticSource(SoundType soundType, float pitch, int index) {
    MySound* sound = Playable(soundType, index);
    engine::AudioSource* source = staticSource.get();
    if (!sound || !source) co_return;
    const engine::AudioClipHandle clip = sound->clips[static_cast<std::size_t>(index)];
    source->setPitch(pitch);
    source->playOneShot(clip);
    PlayCount count(*sound, soundData);
    co_await engine::sleepRealtime(clipWait(*clip));
}

// Starts a play, waits one clip length and repeats. For a count of 3 and a clip of 2 seconds,
// plays start at about 0, 2 and 4 seconds. A play dropped by the cap still uses up one of the
// count.
engine::Task<> SoundManager::PlaySoundWithCount(SoundType soundType, float pitch, int count, int index) {
    loopSounds = true;
    while (count > 0 && loopSounds) {
        PlaySound(soundType, pitch, index);
        --count;
        SoundData* table = soundData.get();
        MySound* sound = table ? table->Find(soundType) : nullptr;
        // Without a valid clip there is no length to wait for, so the loop ends here.
        if (!sound || index < 0 || index >= static_cast<int>(sound->clips.size()) || !sound->clips[static_cast<std::size_t>(index)])
            co_return;
        co_await engine::sleepRealtime(clipWait(*sound->clips[static_cast<std::size_t>(index)]));
    }
}

void SoundManager::PlaySoundRandom(SoundType soundType, bool randomPitch) {
    SoundData* table = soundData.get();
    MySound* sound = table ? table->Find(soundType) : nullptr;
    if (!sound || sound->clips.empty()) return;
    // With 3 clips the bounds passed are 0 and 3. Playable would refuse an index of 3 with an
    // error.
    PlaySound(soundType, engine::Engine::current().random().range(0, static_cast<int>(sound->clips.size())), randomPitch);
}

void SoundManager::CancelSound(SoundType type) {
    for (auto& pair : _playingAudioSourceTypePair) {
        // Only the sound stops. The entry, the lent source and the kind's count stay until the
        // play's own wait ends.
        if (pair.type == type && pair.source) pair.source->stop();
    }
}

// Leaves the lists alone, because plays still waiting return their own sources later.
void SoundManager::ResetSounds() {
    for (auto& source : _allAudioSources) {
        if (!source) continue;
        source->stop();
        source->setClip(nullptr);
    }
    loopSounds = false;
    if (auto* source = staticSource.get()) {
        source->stop();
        source->setClip(nullptr);
    }
}

// Works on the listener, so plays made while sound is off still run and count.
void SoundManager::SetSoundActive(bool active) { engine::Engine::current().setListenerVolume(active ? 1.0f : 0.0f); }

void SoundManager::SetVolume(float volume) {
    if (auto* source = ambiance.get()) source->setVolume(engine::Mathf::clamp01(volume));
}

// Rises fast and then levels off: 0 gives 0, 0.5 gives 0.75 and 1 gives 1.
float SoundManager::Evaluate(float a) { return 1.0f - (1.0f - a) * (1.0f - a); }

engine::Task<> SoundManager::WaitSeconds(float delaySeconds, bool unscaled) {
    co_await kelvaro::ExtTask::WaitSeconds(delaySeconds, unscaled);
}

}  // namespace hexring
