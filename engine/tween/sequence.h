#pragma once

#include <functional>
#include <memory>

#include "engine/tween/tween.h"

namespace engine {

namespace detail {
class SequenceCore;
}

// A handle to a timeline of tweens and callbacks that plays as one tween. Build it before it
// starts (it starts at the first Tweens phase after its delay); a tween put into a sequence
// is owned and driven by it from then on, and must not have started yet.
//
// Times are seconds from the start of the sequence. `join` starts a tween where the last
// appended, prepended or inserted tween (or appended interval) started. Callbacks fire when the
// sequence plays forward over their time. Sequences ease linearly unless told otherwise.
class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence& append(const Tween& tween);
    Sequence& prepend(const Tween& tween);
    Sequence& join(const Tween& tween);
    Sequence& insert(float atTime, const Tween& tween);
    Sequence& appendInterval(float seconds);
    Sequence& prependInterval(float seconds);
    Sequence& appendCallback(std::function<void()> callback);
    Sequence& insertCallback(float atTime, std::function<void()> callback);

    // The Tween settings, chaining as a Sequence.
    Sequence& setEase(Ease ease, float param = 0.0f, float period = 0.0f) {
        Tween::setEase(ease, param, period);
        return *this;
    }
    Sequence& setLoops(int loops, LoopType type = LoopType::Restart) {
        Tween::setLoops(loops, type);
        return *this;
    }
    Sequence& setDelay(float seconds) {
        Tween::setDelay(seconds);
        return *this;
    }
    Sequence& setUnscaled(bool unscaled = true) {
        Tween::setUnscaled(unscaled);
        return *this;
    }
    Sequence& setAutoKill(bool autoKill) {
        Tween::setAutoKill(autoKill);
        return *this;
    }
    Sequence& setId(TweenId id) {
        Tween::setId(std::move(id));
        return *this;
    }
    Sequence& setTarget(Object& target) {
        Tween::setTarget(target);
        return *this;
    }
    Sequence& setTarget(const Transform& target) {
        Tween::setTarget(target);
        return *this;
    }
    Sequence& setOwner(Object& owner) {
        Tween::setOwner(owner);
        return *this;
    }
    Sequence& setOwner(const Transform& owner) {
        Tween::setOwner(owner);
        return *this;
    }
    Sequence& onStart(std::function<void()> callback) {
        Tween::onStart(std::move(callback));
        return *this;
    }
    Sequence& onUpdate(std::function<void()> callback) {
        Tween::onUpdate(std::move(callback));
        return *this;
    }
    Sequence& onStepComplete(std::function<void()> callback) {
        Tween::onStepComplete(std::move(callback));
        return *this;
    }
    Sequence& onComplete(std::function<void()> callback) {
        Tween::onComplete(std::move(callback));
        return *this;
    }
    Sequence& onKill(std::function<void()> callback) {
        Tween::onKill(std::move(callback));
        return *this;
    }

private:
    friend class Tweens;

    explicit Sequence(std::weak_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
    // The live sequence when it can still be built; otherwise logs why `action` is refused.
    std::shared_ptr<detail::SequenceCore> buildable(const char* action) const;
    // The live core of `tween` when it may go into this sequence; otherwise logs why not.
    static std::shared_ptr<detail::TweenCore> adoptable(const detail::SequenceCore& sequence, const Tween& tween,
                                                        const char* action);
};

}  // namespace engine
