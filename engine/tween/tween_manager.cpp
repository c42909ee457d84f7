/*
 * Keeps one engine's tweens in a list and steps them by scaled or unscaled time in the engine's
 * Tweens phase. A killed or nested tween keeps its entry until the clean-up that ends an update,
 * so callbacks never shift the list under the walk. The bulk operations first take a snapshot of
 * the matching tweens and work on that. An exception from moving, completing or rewinding a tween
 * is logged and kills that tween, while the others go on.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/detail/tween_core.h"

namespace engine {
namespace {

using detail::TweenCore;

// The manager lives in the engine's phase handler; this only watches it, so it expires with the
// engine and a later engine (even at the same address) gets a fresh one.
std::weak_ptr<TweenManager> g_current;

// Call it only from inside a catch block: std::current_exception is null when no exception is
// being handled.
void failed(TweenCore& tween) {
    Log::exception("A tween failed and was killed: " + Log::describe(std::current_exception()));
    tween.kill();
}

}  // namespace

TweenManager::TweenManager(Engine& engine) : _engine(engine) {}

TweenManager::~TweenManager() = default;

TweenManager* TweenManager::tryCurrent() {
    Engine* engine = Engine::tryCurrent();
    if (!engine) return nullptr;
    if (auto manager = g_current.lock(); manager && &manager->_engine == engine) return manager.get();
    // The pointer captured by the handler is the only lasting owner, so the manager lives as long
    // as the engine keeps that handler. The raw pointer returned here must not be kept beyond it.
    auto manager = std::make_shared<TweenManager>(*engine);
    engine->addPhaseHandler(FramePhase::Tweens, [manager] { manager->update(); });
    g_current = manager;
    return manager.get();
}

TweenManager& TweenManager::current() {
    if (TweenManager* manager = tryCurrent()) return *manager;
    throw std::logic_error("no Engine exists, so there is no TweenManager");
}

Tween TweenManager::add(std::shared_ptr<TweenCore> tween) {
    // Sequences run linear so that the default ease does not bend the timeline of what they nest.
    // Other tweens take the default as it stands now; later changes to it do not reach them.
    tween->ease = tween->isSequence() ? Ease::Linear : _defaultEase;
    Tween handle{std::weak_ptr<TweenCore>(tween)};
    _tweens.push_back(std::move(tween));
    return handle;
}

void TweenManager::advance(TweenCore& tween, double scaledDelta, double unscaledDelta) {
    // Checked before the paused flag, so even a paused tween goes once its target or owner is
    // destroyed.
    if (!tween.linksAlive()) {
        tween.kill();
        return;
    }
    if (tween.paused || tween.complete) return;
    const double delta = tween.unscaled ? unscaledDelta : scaledDelta;
    // Standing time moves nothing, but a tween that has yet to start may still start.
    if (delta <= 0.0 && tween.started) return;
    try {
        tween.seek(tween.position + delta);
        tween.settle();
    } catch (...) {
        failed(tween);
    }
}

void TweenManager::update() {
    const Clock& clock = _engine.clock();
    const double scaled = clock.deltaTime();
    const double unscaled = clock.unscaledDeltaTime();
    // Tweens made during this pass first move in the next one.
    const std::size_t n = _tweens.size();
    for (std::size_t i = 0; i < n; ++i) {
        TweenCore& tween = *_tweens[i];  // the list only grows during the pass
        // A sequence drives what it nests, so moving such a tween here too would advance it twice
        // a frame.
        if (tween.killed || tween.nested) {
            _dirty = true;
            continue;
        }
        advance(tween, scaled, unscaled);
        if (tween.killed) _dirty = true;
    }
    // Erasing shifts the indexes, so it waits until the walk is over. A tween added and nested
    // within this pass lies beyond n; if nothing else set the flag, the next pass finds it and
    // drops it.
    if (_dirty) {
        std::erase_if(_tweens, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->nested; });
        _dirty = false;
    }
}

template <class Match>
std::vector<std::shared_ptr<TweenCore>> TweenManager::matching(Match match) const {
    // A snapshot: what the callbacks start or kill while we work does not disturb the walk.
    std::vector<std::shared_ptr<TweenCore>> out;
    for (const auto& tween : _tweens) {
        if (!tween->killed && !tween->nested && match(*tween)) out.push_back(tween);
    }
    return out;
}

namespace {

template <class Tweens>
int killEach(Tweens tweens, bool complete) {
    for (const auto& tween : tweens) {
        // A tween whose target or owner is gone is killed without being completed first.
        if (complete && tween->linksAlive()) {
            try {
                tween->completeNow(true);
            } catch (...) {
                failed(*tween);
            }
        }
        // This may be the second kill for this core: failed or an earlier tween's callback can
        // have killed it already. The result counts the whole snapshot, those included.
        tween->kill();
    }
    return static_cast<int>(tweens.size());
}

template <class Tweens>
int completeEach(Tweens tweens, bool withCallbacks) {
    int touched = 0;
    for (const auto& tween : tweens) {
        // Checked again although the snapshot took live tweens only, because the callbacks of one
        // tween can kill or complete the next.
        if (tween->killed || tween->complete) continue;
        if (!tween->linksAlive()) {
            tween->kill();
            continue;
        }
        try {
            tween->completeNow(withCallbacks);
            // With three matches, one endless, one already complete and one running, only the last
            // is counted and the result is 1.
            if (tween->complete) ++touched;  // endless ones have no end to go to
            tween->settle();
        } catch (...) {
            failed(*tween);
        }
    }
    return touched;
}

template <class Tweens>
int rewindEach(Tweens tweens) {
    for (const auto& tween : tweens) {
        if (tween->killed) continue;
        if (!tween->linksAlive()) {
            tween->kill();
            continue;
        }
        try {
            tween->resetToStart();
            tween->paused = true;
        } catch (...) {
            failed(*tween);
        }
    }
    return static_cast<int>(tweens.size());
}

}  // namespace

int TweenManager::kill(const TweenId& id, bool complete) {
    const int n = killEach(matching([&](const TweenCore& t) { return t.id == id; }), complete);
    // Or-ed in, so a kill that matches nothing leaves an earlier mark standing. A kill made from a
    // callback during update has its entries dropped at the end of that same pass.
    _dirty = _dirty || n > 0;
    return n;
}

int TweenManager::killTarget(const Object& target, bool complete) {
    const std::uint64_t key = target.instanceId();
    const int n = killEach(matching([&](const TweenCore& t) { return t.isTarget(key); }), complete);
    _dirty = _dirty || n > 0;
    return n;
}

int TweenManager::killTarget(const Transform& target, bool complete) {
    return killTarget(static_cast<const Object&>(target.gameObject()), complete);
}

int TweenManager::killAll(bool complete) {
    const int n = killEach(matching([](const TweenCore&) { return true; }), complete);
    _dirty = _dirty || n > 0;
    return n;
}

int TweenManager::complete(const TweenId& id, bool withCallbacks) {
    return completeEach(matching([&](const TweenCore& t) { return t.id == id; }), withCallbacks);
}

int TweenManager::completeTarget(const Object& target, bool withCallbacks) {
    const std::uint64_t key = target.instanceId();
    return completeEach(matching([&](const TweenCore& t) { return t.isTarget(key); }), withCallbacks);
}

int TweenManager::completeTarget(const Transform& target, bool withCallbacks) {
    return completeTarget(static_cast<const Object&>(target.gameObject()), withCallbacks);
}

int TweenManager::rewind(const TweenId& id) {
    return rewindEach(matching([&](const TweenCore& t) { return t.id == id; }));
}

int TweenManager::rewindTarget(const Object& target) {
    const std::uint64_t key = target.instanceId();
    return rewindEach(matching([&](const TweenCore& t) { return t.isTarget(key); }));
}

int TweenManager::rewindTarget(const Transform& target) {
    return rewindTarget(static_cast<const Object&>(target.gameObject()));
}

int TweenManager::pause(const TweenId& id) {
    auto tweens = matching([&](const TweenCore& t) { return t.id == id; });
    for (const auto& tween : tweens) tween->paused = true;
    return static_cast<int>(tweens.size());
}

int TweenManager::play(const TweenId& id) {
    auto tweens = matching([&](const TweenCore& t) { return t.id == id; });
    // A complete tween loses its pause too, yet stays where it is, since advance also returns on
    // complete.
    for (const auto& tween : tweens) tween->paused = false;
    return static_cast<int>(tweens.size());
}

bool TweenManager::isTweening(const TweenId& id) const {
    return std::any_of(_tweens.begin(), _tweens.end(),
                       [&](const std::shared_ptr<TweenCore>& t) { return !t->nested && t->id == id && t->running(); });
}

bool TweenManager::isTweeningTarget(const Object& target) const {
    const std::uint64_t key = target.instanceId();
    return std::any_of(_tweens.begin(), _tweens.end(), [&](const std::shared_ptr<TweenCore>& t) {
        return !t->nested && t->isTarget(key) && t->running();
    });
}

bool TweenManager::isTweeningTarget(const Transform& target) const {
    return isTweeningTarget(static_cast<const Object&>(target.gameObject()));
}

std::size_t TweenManager::count() const {
    // A tween whose target was destroyed since the last update is still listed and not yet killed;
    // the link check leaves it out.
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(),
                      [](const std::shared_ptr<TweenCore>& t) { return !t->killed && !t->nested && t->linksAlive(); }));
}

std::size_t TweenManager::playingCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(),
                      [](const std::shared_ptr<TweenCore>& t) { return !t->nested && t->running(); }));
}

}  // namespace engine
