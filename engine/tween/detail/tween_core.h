#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/ref.h"
#include "engine/scene/object.h"
#include "engine/tween/easing.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/tween_id.h"

namespace engine::detail {

using TweenCallback = std::shared_ptr<const std::function<void()>>;

// One tween's settings and playback. Owned by the manager, or by the sequence it is nested in;
// everyone else reaches it through weak handles.
//
// Time is `position`: seconds since the tween was created, its delay included, capped at its
// end. `seek` moves it there and does everything on the way: the start (start values read
// once, after the delay), loop boundaries, callbacks and completion.
class TweenCore {
public:
    // Closer than this (seconds) to a boundary counts as on it, so 30 frames of 1/60 s end a
    // 0.5 s tween although float frame times do not add up to 0.5 exactly.
    static constexpr double epsilon = 1e-6;

    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    virtual bool isSequence() const { return false; }
    virtual bool hasValue() const { return true; }  // false for delayed calls and sequences

    // State, first: it is what every frame reads.
    bool started = false;  // start values read
    bool killed = false;
    bool paused = false;
    bool complete = false;
    bool nested = false;
    double position = 0.0;
    long long completedLoops = 0;
    // Bumps whenever playback is moved, so a callback that moves its own tween (a restart, a
    // goto) ends the move that called it instead of both fighting over the state.
    unsigned epoch = 0;

    // Settings.
    double delay = 0.0;
    double duration = 0.0;  // one cycle; until the start of a speed-based tween, its speed
    int loops = 1;          // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Easing::defaultEase;
    float easeParam = 0.0f;
    float easePeriod = 0.0f;
    bool relative = false;
    bool speedBased = false;
    bool unscaled = false;
    bool autoKill = true;
    TweenId id;
    bool hasTarget = false;
    std::uint64_t targetId = 0;
    Ref<Object> target;
    bool hasOwner = false;
    Ref<Object> owner;
    TweenCallback onStart;
    TweenCallback onUpdate;
    TweenCallback onStepComplete;
    TweenCallback onComplete;
    TweenCallback onKill;

    void setTarget(Object& object);
    void setOwner(Object& object);
    bool isTarget(std::uint64_t instanceId) const { return hasTarget && targetId == instanceId; }

    // Delay plus every loop; infinite when endless (or speed-based and not started yet).
    double totalDuration() const;
    // False once the target or the owner is gone (for a sequence, any nested one's too).
    virtual bool linksAlive() const;
    bool running() const { return !killed && !paused && !complete && linksAlive(); }

    void seek(double to);
    // Back to the start values and the start of the delay, complete no more.
    void resetToStart();
    // Straight to the end, firing the callbacks on the way; nothing for endless tweens.
    // `withCallbacks` false mutes the callbacks of what is nested inside.
    void completeNow(bool withCallbacks);
    // Marks it dead (with what is nested inside) and fires onKill; the owner drops it later.
    void kill();
    // A top-level tween that has completed goes, unless it is kept.
    void settle() {
        if (!nested && complete && autoKill && !killed) kill();
    }

protected:
    // Reads the start values; runs once, when the delay is over.
    virtual void startup() {}
    // The distance covered, for speed-based tweens; read after startup.
    virtual double distance() const { return 0.0; }
    // Shows the tween at `fraction` (0..1) of one forward cycle.
    virtual void apply(double fraction) = 0;
    // Just before onComplete.
    virtual void completed() {}
    virtual void killChildren() {}

    float eased(double fraction) const {
        return Easing::evaluate(ease, static_cast<float>(fraction), easeParam, easePeriod);
    }
    // Runs a callback of this tween; a failure is logged and playback goes on.
    void fire(const TweenCallback& callback) const;
    // Callbacks of nested tweens and of sequences are muted while this is above 0.
    static bool nestedMuted();

    class MuteNested {
    public:
        explicit MuteNested(bool active);
        ~MuteNested();
        MuteNested(const MuteNested&) = delete;
        MuteNested& operator=(const MuteNested&) = delete;

    private:
        bool _active;
    };

private:
    void applyCycle(long long cycle, double fraction);
    void locate(double local, long long& cycle, double& fraction) const;
    void seekZeroLength(bool forward, unsigned move);
    void finish(unsigned move);
    bool interrupted(unsigned move) const { return killed || epoch != move; }
};

}  // namespace engine::detail
