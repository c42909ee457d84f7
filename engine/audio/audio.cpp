/*
 * Keeps a list of sounding voices and works out from the real-time clock when each one ends,
 * telling the backend to start, change or stop them. start() and retune() store the end time in
 * the voice's entry, and update() drops entries that are past it or whose source has gone. The
 * backend is never asked whether a voice has finished, so timing does not depend on which one is
 * set. Clips are cached by resource path, whether loaded from a file or added in code.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/data/file_system.h"
#include "engine/data/resources.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

// Real time is a sum of frame times; a clip of 0.5 s must end after thirty frames of 1/60 s.
constexpr double kEndTolerance = 1e-6;
constexpr const char* kWavExtension = ".wav";

}  // namespace

Audio::Audio(const Clock& clock, Resources& resources)
    : _clock(clock), _resources(resources), _backend(std::make_unique<SilentAudioBackend>()) {}

Audio::~Audio() = default;

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<SilentAudioBackend>();
    // The old backend must be told to stop while it is still held. Entries keep their ids and end
    // times, so the swap does not change when a voice ends.
    for (const auto& e : _entries) _backend->stop(e.voice.id, false);
    _backend = std::move(backend);
    for (const auto& e : _entries) _backend->start(e.voice);
}

SilentAudioBackend* Audio::silentBackend() { return dynamic_cast<SilentAudioBackend*>(_backend.get()); }

AudioClipHandle Audio::loadClip(std::string_view resourcePath) {
    std::string key(resourcePath);
    if (key.size() > 4 && key.compare(key.size() - 4, 4, kWavExtension) == 0) key.resize(key.size() - 4);
    // Looked up before the path is checked, so a clip added in code is found under its key without
    // a file.
    if (auto it = _clips.find(key); it != _clips.end()) return it->second;
    const std::filesystem::path relative = std::filesystem::path(key + kWavExtension).lexically_normal();
    // The path is normalised first, so "a/../b" counts as "b", while "../b" still begins with ".."
    // and is refused.
    if (key.empty() || relative.is_absolute() || (!relative.empty() && *relative.begin() == "..")) {
        Log::error("Bad audio clip path: " + key);
        return nullptr;
    }
    const auto file = _resources.root() / relative;
    if (!FileSystem::isRegularFile(file)) {
        Log::error("Audio clip not found: " + key + " (" + file.string() + ")");
        return nullptr;
    }
    auto clip = AudioClip::loadWav(file);
    // A failed load is not cached, so the next call tries the file again.
    if (!clip) return nullptr;  // logged
    clip->setResourcePath(key);
    return _clips.emplace(key, std::move(clip)).first->second;
}

AudioClipHandle Audio::addClip(std::shared_ptr<AudioClip> clip) {
    if (!clip) return nullptr;
    if (clip->resourcePath().empty()) clip->setResourcePath(clip->name());
    if (clip->resourcePath().empty()) {
        Log::error("An audio clip needs a name or a resource path to be registered");
        return clip;
    }
    // A clip added under a path already in use replaces the earlier one for later lookups; voices
    // already started keep the handle they were given.
    auto [it, added] = _clips.insert_or_assign(clip->resourcePath(), std::move(clip));
    (void)added;
    return it->second;
}

std::size_t Audio::playingCount() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return !ended(e) && e.source; }));
}

void Audio::update() {
    std::vector<std::uint64_t> finished;
    std::vector<std::uint64_t> orphaned;
    for (const auto& e : _entries) {
        // A voice whose source has gone counts as orphaned even if its time has also come, so the
        // backend gets false for it.
        if (!e.source) orphaned.push_back(e.voice.id);
        else if (ended(e)) finished.push_back(e.voice.id);
    }
    if (finished.empty() && orphaned.empty()) return;
    std::erase_if(_entries, [&](const Entry& e) {
        return std::find(finished.begin(), finished.end(), e.voice.id) != finished.end() ||
               std::find(orphaned.begin(), orphaned.end(), e.voice.id) != orphaned.end();
    });
    for (auto id : finished) _backend->stop(id, true);
    for (auto id : orphaned) _backend->stop(id, false);
}

void Audio::start(AudioSource& source, AudioClipHandle clip, float volumeScale, bool oneShot) {
    hookFrame();
    update();
    // A source has at most one voice that is not a one-shot, so starting another ends the first;
    // one-shots overlap freely.
    if (!oneShot) stop(source, false);
    Entry entry;
    entry.source = Ref<AudioSource>(source);
    entry.volumeScale = volumeScale;
    AudioVoice& v = entry.voice;
    v.id = _nextVoiceId++;
    v.clip = std::move(clip);
    v.sourceName = source.hasGameObject() ? source.gameObject().name() : source.name();
    v.volume = source.volume() * volumeScale;
    v.pitch = source.pitch();
    v.loop = !oneShot && source.loop();
    v.oneShot = oneShot;
    v.startedAt = now();
    v.position = 0.0f;
    // Reads the clip, pitch, loop flag, start time and position, so it must follow all of them.
    entry.endsAt = endOf(v);
    _entries.push_back(entry);
    _backend->start(entry.voice);
}

void Audio::stop(const AudioSource& source, bool oneShotsToo) {
    std::vector<std::uint64_t> stopped;
    std::erase_if(_entries, [&](const Entry& e) {
        if (e.source.get() != &source || (e.voice.oneShot && !oneShotsToo)) return false;
        stopped.push_back(e.voice.id);
        return true;
    });
    // The backend is called only after the entries are erased, with ids gathered on the way.
    for (auto id : stopped) _backend->stop(id, false);
}

void Audio::retune(const AudioSource& source) {
    const double t = now();
    for (auto& e : _entries) {
        if (e.source.get() != &source || ended(e)) continue;
        AudioVoice& v = e.voice;
        // Carry on from where it is now at the new speed.
        v.position = static_cast<float>(positionAt(v, t));
        // The position above was worked out from the old start time and pitch, so both may change
        // only after it.
        v.startedAt = t;
        v.volume = source.volume() * e.volumeScale;
        v.pitch = source.pitch();
        if (!v.oneShot) v.loop = source.loop();
        // A 10 s clip played for 3 s at pitch 1 and then set to pitch 2 has 7 s left, and ends 3.5
        // s from now.
        e.endsAt = endOf(v);
        _backend->change(v);
    }
}

bool Audio::isPlaying(const AudioSource& source) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& e) { return e.source.get() == &source && !ended(e); });
}

float Audio::time(const AudioSource& source) const {
    for (const auto& e : _entries) {
        if (e.source.get() == &source && !e.voice.oneShot && !ended(e)) {
            return static_cast<float>(positionAt(e.voice, now()));
        }
    }
    return 0.0f;
}

double Audio::now() const { return _clock.realtimeExact(); }

// A voice counts as ended once its time has come, even while its entry still waits for update() to
// remove it.
bool Audio::ended(const Entry& entry) const { return now() + kEndTolerance >= entry.endsAt; }

double Audio::positionAt(const AudioVoice& v, double when) {
    const double length = v.clip ? v.clip->lengthExact() : 0.0;
    // Only the size of the pitch counts: a negative one moves the position forward too.
    const double p = v.position + std::max(0.0, when - v.startedAt) * std::fabs(v.pitch);
    // A 2 s loop at pitch 1.5 has covered 4.5 clip seconds after 3 s, which puts it at 0.5.
    if (v.loop) return length > 0.0 ? std::fmod(p, length) : 0.0;
    return std::min(p, length);
}

double Audio::endOf(const AudioVoice& v) {
    const double length = v.clip ? v.clip->lengthExact() : 0.0;
    // Looping, or held still at pitch 0 (and not at its end already): it goes on until stopped.
    if (v.loop && length > 0.0) return std::numeric_limits<double>::infinity();
    const double left = std::max(0.0, length - v.position);
    // A missing or empty clip has nothing left either, so it ends at the moment it starts.
    if (left <= 0.0) return v.startedAt;
    if (v.pitch == 0.0f) return std::numeric_limits<double>::infinity();
    // A 6 s clip going on from 2 s at pitch 2 ends 2 s after its start time.
    return v.startedAt + left / std::fabs(v.pitch);
}

void Audio::hookFrame() {
    if (_frameHooked) return;
    Engine* engine = Engine::tryCurrent();
    // Only the current engine's own Audio hooks itself to the frame. Otherwise the flag stays
    // unset, and the next start() tries again.
    if (!engine || &engine->audio() != this) return;
    _frameHooked = true;
    engine->addPhaseHandler(FramePhase::EndOfFrame, [this] { update(); });
}

}  // namespace engine
