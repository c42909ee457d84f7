#pragma once

#include <functional>
#include <memory>

#include "engine/tasks/task.h"
#include "engine/tween/easing.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/tween_id.h"

namespace engine {

class Object;
class Transform;

namespace detail {
class TweenCore;
}

// A weak handle to a tween that the TweenManager owns: every call is safe after the tween has
// gone (it then does nothing and reads as inactive). Settings chain:
//     Tweens::move(go, end, 0.5f).setEase(Ease::OutBack).setLoops(2, LoopType::Yoyo).setId("hop");
// Timing settings (delay, loops, relative, speed-based) only take before the tween starts; a
// tween nested in a sequence is driven by the sequence and refuses control calls.
class Tween {
public:
    Tween() = default;

    // `param`: the overshoot of back eases, the amplitude of elastic ones; `period` of elastic
    // ones (0 for the defaults).
    Tween& setEase(Ease ease, float param = 0.0f, float period = 0.0f);
    // `loops` cycles in all (1 = play once, -1 = endless).
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    Tween& setDelay(float seconds);
    // The end value is an offset from the start value.
    Tween& setRelative(bool relative = true);
    // The duration is a speed in units (or degrees, or characters) per second; the time then
    // follows from the distance found at the start. Ignored inside sequences.
    Tween& setSpeedBased(bool speedBased = true);
    // Runs on unscaled time: on while the engine's time scale is 0.
    Tween& setUnscaled(bool unscaled = true);
    // Keep it after it completes (for restart or rewind); it stays until killed.
    Tween& setAutoKill(bool autoKill);
    Tween& setId(TweenId id);
    // Killed, without completing, when the target or the owner is destroyed.
    Tween& setTarget(Object& target);
    Tween& setTarget(const Transform& target);
    Tween& setOwner(Object& owner);
    Tween& setOwner(const Transform& owner);

    Tween& onStart(std::function<void()> callback);
    Tween& onUpdate(std::function<void()> callback);
    // At the end of every loop cycle, the last included.
    Tween& onStepComplete(std::function<void()> callback);
    Tween& onComplete(std::function<void()> callback);
    // Whenever it goes: completed, killed, or its target or owner destroyed.
    Tween& onKill(std::function<void()> callback);

    void play();
    void pause();
    void restart(bool includeDelay = true);
    // To `time` seconds of play (loops included, delay skipped); paused there unless `andPlay`.
    void goTo(float time, bool andPlay = false);
    void kill(bool complete = false);
    // Straight to the end (not for endless tweens); `withCallbacks` false mutes the callbacks
    // of what a sequence nests, never the tween's own.
    void complete(bool withCallbacks = true);
    // Back to the start values, paused.
    void rewind();

    bool isActive() const;
    bool isPlaying() const;
    bool isComplete() const;
    // Seconds played, delay excluded; `includeLoops` false: within the current cycle.
    float elapsed(bool includeLoops = true) const;
    // Of one cycle, or of all (infinite when endless); a speed-based tween knows it once started.
    float duration(bool includeLoops = true) const;
    int completedLoops() const;

    // Ends once the tween completes or is killed.
    Task<> asTask() const;

    bool operator==(const Tween& other) const;

protected:
    friend class Sequence;
    friend class TweenManager;
    friend class Tweens;

    explicit Tween(std::weak_ptr<detail::TweenCore> core) : _core(std::move(core)) {}
    // The live core, or null.
    std::shared_ptr<detail::TweenCore> core() const;
    // The live core when it is not nested; otherwise logs why `action` is refused.
    std::shared_ptr<detail::TweenCore> controllable(const char* action) const;
    // The live core when its timing can still change; otherwise logs why `setting` is refused.
    std::shared_ptr<detail::TweenCore> unstarted(const char* setting) const;

    std::weak_ptr<detail::TweenCore> _core;
};

}  // namespace engine
