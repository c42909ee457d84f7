#include "engine/tween/detail/tween_core.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/log.h"

namespace engine::detail {
namespace {

int g_mutedNested = 0;

// A goto far into an endless tween must not spin through millions of cycles.
constexpr long long kMaxCyclesPerSeek = 10'000;

}  // namespace

TweenCore::MuteNested::MuteNested(bool active) : _active(active) {
    if (_active) ++g_mutedNested;
}

TweenCore::MuteNested::~MuteNested() {
    if (_active) --g_mutedNested;
}

bool TweenCore::nestedMuted() { return g_mutedNested > 0; }

void TweenCore::setTarget(Object& object) {
    hasTarget = true;
    targetId = object.instanceId();
    target = Ref<Object>(object);
}

void TweenCore::setOwner(Object& object) {
    hasOwner = true;
    owner = Ref<Object>(object);
}

double TweenCore::totalDuration() const {
    if (loops < 0 || (speedBased && !started)) return std::numeric_limits<double>::infinity();
    return delay + duration * static_cast<double>(loops);
}

bool TweenCore::linksAlive() const { return (!hasTarget || target) && (!hasOwner || owner); }

void TweenCore::fire(const TweenCallback& callback) const {
    if (!callback || (nested && nestedMuted())) return;
    const TweenCallback keep = callback;  // the callback may replace itself
    try {
        (*keep)();
    } catch (...) {
        Log::exception("A tween callback failed: " + Log::describe(std::current_exception()));
    }
}

void TweenCore::applyCycle(long long cycle, double fraction) {
    apply(loopType == LoopType::Yoyo && (cycle & 1) ? 1.0 - fraction : fraction);
}

void TweenCore::locate(double local, long long& cycle, double& fraction) const {
    const double c = local / duration;
    if (loops >= 0 && c >= static_cast<double>(loops) - epsilon / duration) {
        cycle = loops - 1;
        fraction = 1.0;
        return;
    }
    cycle = static_cast<long long>(c);  // local is never negative
    fraction = c - static_cast<double>(cycle);
    // Snap onto a cycle boundary within epsilon seconds of it.
    if ((1.0 - fraction) * duration < epsilon) {
        ++cycle;
        fraction = 0.0;
    } else if (fraction * duration < epsilon) {
        fraction = 0.0;
    }
}

void TweenCore::seek(double to) {
    if (killed) return;
    double total = totalDuration();
    const double from = position;
    if (!(to > 0.0)) to = 0.0;
    if (std::fabs(to - delay) < epsilon) to = delay;
    if (to > total - epsilon) to = total;
    // Nothing moved; but a tween sitting on its end that has not completed yet (a zero-length
    // one, or one reset by its sequence) still has to.
    if (started && to == from && !(to >= total && !complete)) return;
    const unsigned move = ++epoch;
    position = to;

    if (to < delay) {
        if (started && from >= delay) applyCycle(0, 0.0);
        complete = false;
        completedLoops = 0;
        return;
    }
    if (!started) {
        started = true;
        startup();
        if (speedBased) {
            const double speed = duration;
            duration = speed > 0.0 ? distance() / speed : 0.0;
            total = totalDuration();
            if (to > total - epsilon) to = total;
            position = to;
        }
        fire(onStart);
        if (interrupted(move)) return;
    }

    const bool forward = to >= from;
    if (duration <= 0.0) {
        seekZeroLength(forward, move);
        return;
    }
    // The cycle it was in is the count of cycles completed so far (bar the last one's end).
    long long fromCycle = completedLoops;
    if (loops >= 0 && fromCycle > loops - 1) fromCycle = loops - 1;
    long long toCycle = 0;
    double toFraction = 0.0;
    locate(to - delay, toCycle, toFraction);

    if (forward) {
        if (toCycle - fromCycle > kMaxCyclesPerSeek) fromCycle = toCycle - kMaxCyclesPerSeek;
        for (long long k = fromCycle; k < toCycle; ++k) {
            applyCycle(k, 1.0);
            if (interrupted(move)) return;
            completedLoops = k + 1;
            fire(onStepComplete);
            if (interrupted(move)) return;
            // A sequence puts what it nests back to the start before the next cycle.
            if (loopType == LoopType::Restart) applyCycle(k + 1, 0.0);
            if (interrupted(move)) return;
        }
    } else {
        if (fromCycle - toCycle > kMaxCyclesPerSeek) fromCycle = toCycle + kMaxCyclesPerSeek;
        for (long long k = fromCycle; k > toCycle; --k) {
            applyCycle(k, 0.0);
            if (loopType == LoopType::Restart) applyCycle(k - 1, 1.0);
            if (interrupted(move)) return;
        }
        completedLoops = toCycle;
        complete = false;
    }
    applyCycle(toCycle, toFraction);
    if (interrupted(move)) return;
    fire(onUpdate);
    if (interrupted(move)) return;
    if (forward && loops >= 0 && to >= total && !complete) finish(move);
}

void TweenCore::seekZeroLength(bool forward, unsigned move) {
    if (loops < 0) {
        // An endless tween of no length: one cycle per advance.
        applyCycle(0, 1.0);
        if (interrupted(move)) return;
        ++completedLoops;
        fire(onStepComplete);
        if (interrupted(move)) return;
        fire(onUpdate);
        return;
    }
    if (!forward || complete) return;
    applyCycle(loops - 1, 1.0);
    if (interrupted(move)) return;
    fire(onUpdate);
    if (interrupted(move)) return;
    finish(move);
}

void TweenCore::finish(unsigned move) {
    completedLoops = loops;
    complete = true;
    fire(onStepComplete);
    if (interrupted(move)) return;
    completed();
    if (interrupted(move)) return;
    fire(onComplete);
}

void TweenCore::resetToStart() {
    if (killed) return;
    ++epoch;
    if (started && (position > delay || complete)) applyCycle(0, 0.0);
    position = 0.0;
    complete = false;
    completedLoops = 0;
}

void TweenCore::completeNow(bool withCallbacks) {
    if (killed || complete || loops < 0) return;
    MuteNested mute(!withCallbacks);
    // A speed-based tween learns its end as it starts, inside this seek.
    seek(totalDuration());
}

void TweenCore::kill() {
    if (killed) return;
    killed = true;
    killChildren();
    fire(onKill);
}

}  // namespace engine::detail
