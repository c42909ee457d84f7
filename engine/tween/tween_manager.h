#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/easing.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_id.h"

namespace engine {

class Engine;
class Object;
class Transform;

namespace detail {
class TweenCore;
}

// Owns the tweens of one Engine and advances them once per frame in its Tweens phase, in the
// order they were made. Made on first use for Engine::current() and dropped with that engine
// (without firing callbacks), so the next engine starts clean.
//
// The by-id and by-target operations act on top-level tweens and sequences, not on what a
// sequence nests; each returns how many tweens it touched.
class TweenManager {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of Engine::current(); null when there is no engine.
    static TweenManager* tryCurrent();
    // The same; throws std::logic_error when there is no engine.
    static TweenManager& current();

    // Takes ownership of a new tween; it starts moving at the next Tweens phase.
    Tween add(std::shared_ptr<detail::TweenCore> tween);
    // One frame of every tween; the engine calls it.
    void update();

    Ease defaultEase() const { return _defaultEase; }
    void setDefaultEase(Ease ease) { _defaultEase = ease; }

    // Kill (after completing them, when `complete`), complete, rewind, pause and play by id or
    // by target (a Transform stands for its GameObject).
    int kill(const TweenId& id, bool complete = false);
    int killTarget(const Object& target, bool complete = false);
    int killTarget(const Transform& target, bool complete = false);
    int killAll(bool complete = false);
    int complete(const TweenId& id, bool withCallbacks = true);
    int completeTarget(const Object& target, bool withCallbacks = true);
    int completeTarget(const Transform& target, bool withCallbacks = true);
    int rewind(const TweenId& id);
    int rewindTarget(const Object& target);
    int rewindTarget(const Transform& target);
    int pause(const TweenId& id);
    int play(const TweenId& id);

    // Whether a tween with this id or target is running: alive, not paused, not complete.
    bool isTweening(const TweenId& id) const;
    bool isTweeningTarget(const Object& target) const;
    bool isTweeningTarget(const Transform& target) const;
    // Tweens alive (playing, paused, or complete and kept), and of those the ones running.
    std::size_t count() const;
    std::size_t playingCount() const;

private:
    template <class Match>
    std::vector<std::shared_ptr<detail::TweenCore>> matching(Match match) const;
    void advance(detail::TweenCore& tween, double scaledDelta, double unscaledDelta);

    Engine& _engine;
    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
    Ease _defaultEase = Easing::defaultEase;
    bool _dirty = false;  // some entry is dead or nested and waits to be dropped
};

}  // namespace engine
