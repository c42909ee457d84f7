/*
 * Implements the Tween handle, which holds a weak reference to its TweenCore and so never keeps a
 * tween alive. Calls reach the core through core, controllable or unstarted, which refuse dead
 * tweens, nested ones, and started or nested ones respectively; a refused setting still returns
 * the handle for chaining. Calls that move the tween also check that its target and owner live,
 * then run inside guarded because they can reach getters, setters and callbacks that throw.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tasks/wait.h"
#include "engine/tween/detail/tween_core.h"

namespace engine {
namespace {

using detail::TweenCallback;
using detail::TweenCore;

// An empty function becomes null, so passing one removes the callback set before.
TweenCallback wrap(std::function<void()> callback) {
    if (!callback) return nullptr;
    return std::make_shared<const std::function<void()>>(std::move(callback));
}

// A getter or setter that throws takes its tween down with it, and nothing else.
template <class F>
void guarded(TweenCore& core, F&& f) {
    // The core comes in by reference, so the caller must hold its shared pointer throughout; kill
    // may run here while the caller is still using it.
    try {
        f();
    } catch (...) {
        Log::exception("A tween failed and was killed: " + Log::describe(std::current_exception()));
        core.kill();
    }
}

// A tween whose target or owner is gone dies before it is touched.
bool stillLinked(TweenCore& core) {
    if (core.linksAlive()) return true;
    core.kill();
    return false;
}

// A bad value is replaced, not refused, so the call still takes effect: goTo(-1) moves to the end
// of the delay.
float seconds(float value, const char* what) {
    if (value >= 0.0f && std::isfinite(value)) return value;
    Log::error(std::string("A tween's ") + what + " must be a finite number >= 0; " + std::to_string(value) +
               " is taken as 0");
    return 0.0f;
}

// The handle is taken by value so that the coroutine owns a copy; a reference could dangle once
// the caller's handle is gone. The wait also ends when the tween is killed or loses its target,
// but a paused or endless tween keeps it waiting.
Task<> waitWhileActive(Tween tween) {
    while (tween.isActive() && !tween.isComplete()) co_await nextFrame();
}

}  // namespace

// A killed core counts as gone even while something else still holds it. The returned shared
// pointer keeps the core in memory for the rest of the call, even if a callback kills the tween.
std::shared_ptr<TweenCore> Tween::core() const {
    auto c = _core.lock();
    if (!c || c->killed) return nullptr;
    return c;
}

// Null means either dead or nested, and only the nested case is logged, so callers just stop on
// null.
std::shared_ptr<TweenCore> Tween::controllable(const char* action) const {
    auto c = core();
    if (c && c->nested) {
        Log::error(std::string("A tween nested in a sequence is driven by the sequence; ") + action + " it instead");
        return nullptr;
    }
    return c;
}

// These settings feed the tween's length and end value, which are fixed once it starts or a
// sequence has placed it.
std::shared_ptr<TweenCore> Tween::unstarted(const char* setting) const {
    auto c = core();
    if (c && (c->started || c->nested)) {
        Log::error(std::string("A tween's ") + setting + " can only change before it starts and outside sequences");
        return nullptr;
    }
    return c;
}

Tween& Tween::setEase(Ease ease, float param, float period) {
    // Uses core, so the ease may change on a running or nested tween. The parameters are stored
    // unchecked because Easing::evaluate replaces those that are zero, negative or NaN.
    if (auto c = core()) {
        c->ease = ease;
        c->easeParam = param;
        c->easePeriod = period;
    }
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    if (auto c = unstarted("loops")) {
        if (loops < -1) {
            Log::error("A tween's loops are a count >= 1, or -1 for endless; " + std::to_string(loops) +
                       " is taken as 1");
            loops = 1;
        }
        // Zero becomes 1 silently, -3 was logged and made 1 above, and -1 passes through as
        // endless.
        c->loops = loops == 0 ? 1 : loops;
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::setDelay(float value) {
    if (auto c = unstarted("delay")) c->delay = seconds(value, "delay");
    return *this;
}

Tween& Tween::setRelative(bool relative) {
    if (auto c = unstarted("relative flag")) {
        // A tween without a value, such as a plain delay, has nothing to offset and ignores the
        // flag without a message.
        if (c->hasValue()) c->relative = relative;
    }
    return *this;
}

Tween& Tween::setSpeedBased(bool speedBased) {
    if (auto c = unstarted("speed-based flag")) {
        if (c->isSequence()) {
            Log::error("A sequence cannot be speed-based; its length is what it holds");
        } else {
            c->speedBased = speedBased;
        }
    }
    return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
    if (auto c = core()) c->unscaled = unscaled;
    return *this;
}

Tween& Tween::setAutoKill(bool autoKill) {
    if (auto c = core()) c->autoKill = autoKill;
    return *this;
}

Tween& Tween::setId(TweenId id) {
    if (auto c = core()) c->id = std::move(id);
    return *this;
}

Tween& Tween::setTarget(Object& target) {
    if (auto c = core()) c->setTarget(target);
    return *this;
}

// A transform stands for its game object, so the tween is tied to the life of that object.
Tween& Tween::setTarget(const Transform& target) { return setTarget(target.gameObject()); }

Tween& Tween::setOwner(Object& owner) {
    if (auto c = core()) c->setOwner(owner);
    return *this;
}

Tween& Tween::setOwner(const Transform& owner) { return setOwner(owner.gameObject()); }

Tween& Tween::onStart(std::function<void()> callback) {
    // There is one slot for each event: a second call replaces the first callback instead of
    // adding to it.
    if (auto c = core()) c->onStart = wrap(std::move(callback));
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback) {
    if (auto c = core()) c->onUpdate = wrap(std::move(callback));
    return *this;
}

Tween& Tween::onStepComplete(std::function<void()> callback) {
    if (auto c = core()) c->onStepComplete = wrap(std::move(callback));
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    if (auto c = core()) c->onComplete = wrap(std::move(callback));
    return *this;
}

Tween& Tween::onKill(std::function<void()> callback) {
    if (auto c = core()) c->onKill = wrap(std::move(callback));
    return *this;
}

void Tween::play() {
    if (auto c = controllable("play")) c->paused = false;
}

void Tween::pause() {
    if (auto c = controllable("pause")) c->paused = true;
}

void Tween::restart(bool includeDelay) {
    auto c = controllable("restart");
    if (!c || !stillLinked(*c)) return;
    guarded(*c, [&] {
        c->resetToStart();
        // Position counts from the start of the delay, so with a delay of 2 seconds skipping it
        // means seeking to 2.
        if (!includeDelay && c->delay > 0.0) c->seek(c->delay);
        c->paused = false;
    });
}

void Tween::goTo(float time, bool andPlay) {
    auto c = controllable("go to a time in");
    if (!c || !stillLinked(*c)) return;
    guarded(*c, [&] {
        // The caller's time starts after the delay: with a delay of 1, goTo(2) seeks to position
        // 3.
        c->seek(c->delay + seconds(time, "time"));
        c->paused = !andPlay;
        c->settle();
    });
}

void Tween::kill(bool complete) {
    auto c = controllable("kill");
    if (!c) return;
    // Completing is skipped when the target or owner is gone, but the kill below happens
    // regardless. It can follow a kill already made by stillLinked or guarded, so TweenCore::kill
    // has to tolerate a second call.
    if (complete && stillLinked(*c)) guarded(*c, [&] { c->completeNow(true); });
    c->kill();
}

void Tween::complete(bool withCallbacks) {
    auto c = controllable("complete");
    if (!c || !stillLinked(*c)) return;
    guarded(*c, [&] {
        c->completeNow(withCallbacks);
        c->settle();
    });
}

// Goes back to before the delay, as a restart with its delay does, but stays paused until play is
// called.
void Tween::rewind() {
    auto c = controllable("rewind");
    if (!c || !stillLinked(*c)) return;
    guarded(*c, [&] {
        c->resetToStart();
        c->paused = true;
    });
}

bool Tween::isActive() const {
    auto c = core();
    // Paused and completed tweens still count as active until they are killed or lose their target
    // or owner.
    return c && c->linksAlive();
}

bool Tween::isPlaying() const {
    auto c = core();
    return c && c->running();
}

bool Tween::isComplete() const {
    auto c = core();
    return c && c->complete;
}

float Tween::elapsed(bool includeLoops) const {
    auto c = core();
    if (!c) return 0.0f;
    const double played = c->position > c->delay ? c->position - c->delay : 0.0;
    if (includeLoops) return static_cast<float>(played);
    // At the end the subtraction below would give 0: two finished loops of 2 seconds make 4 - 2 *
    // 2. The full cycle is reported instead.
    if (c->complete) return static_cast<float>(c->duration);
    // With a delay of 1, a duration of 2 and a position of 6, 5 seconds have played; two finished
    // loops take away 4, leaving 1.
    return static_cast<float>(played - c->duration * static_cast<double>(c->completedLoops));
}

float Tween::duration(bool includeLoops) const {
    auto c = core();
    // A speed-based length depends on the distance between start and end values, and the start
    // value is not read until the tween starts.
    if (!c || (c->speedBased && !c->started)) return 0.0f;
    if (!includeLoops) return static_cast<float>(c->duration);
    if (c->loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(c->duration * c->loops);
}

int Tween::completedLoops() const {
    auto c = core();
    return c ? static_cast<int>(c->completedLoops) : 0;
}

Task<> Tween::asTask() const { return waitWhileActive(*this); }

bool Tween::operator==(const Tween& other) const {
    // Compares which core the handles share, not its state, and still works after that core is
    // gone, when locking would give null for unrelated handles alike. Two default handles are
    // equal.
    return !_core.owner_before(other._core) && !other._core.owner_before(_core);
}

}  // namespace engine
