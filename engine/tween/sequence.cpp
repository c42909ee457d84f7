/*
 * Checks edits to a sequence before passing them to its SequenceCore, which holds the timeline. A
 * call checks its time first if it takes one, then asks buildable for the core, then asks
 * adoptable for the child if there is one. When a check fails the timeline is left as it was, and
 * the call still returns the handle so that a chain carries on.
 */
#include "engine/tween/sequence.h"

#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/tween/detail/sequence_core.h"

namespace engine {
namespace {

// NaN fails the first comparison and infinity the second; either would make later times on the
// timeline meaningless.
bool validTime(float value, const char* action) {
    if (value >= 0.0f && std::isfinite(value)) return true;
    Log::error(std::string("Sequence ") + action + ": the time must be a finite number >= 0, not " +
               std::to_string(value) + "; nothing was added");
    return false;
}

}  // namespace

std::shared_ptr<detail::SequenceCore> Sequence::buildable(const char* action) const {
    auto c = core();
    // A dead handle ends here without a log entry; only a locked sequence is reported. The
    // isSequence test has to come before the static cast, which checks nothing at run time.
    if (!c || !c->isSequence()) return nullptr;
    auto sequence = std::static_pointer_cast<detail::SequenceCore>(c);
    if (sequence->locked()) {
        Log::error(std::string("Sequence ") + action + ": a sequence that has started or is nested is fixed");
        return nullptr;
    }
    return sequence;
}

std::shared_ptr<detail::TweenCore> Sequence::adoptable(const detail::SequenceCore& sequence, const Tween& tween,
                                                       const char* action) {
    auto child = tween.core();
    if (!child) {
        Log::error(std::string("Sequence ") + action + ": the tween is gone; nothing was added");
        return nullptr;
    }
    // Position includes the delay, so a tween that has used up part of its delay is refused even
    // though it has not started.
    if (child->nested || child->started || child->position > 0.0) {
        Log::error(std::string("Sequence ") + action +
                   ": the tween has started or is in a sequence already; nothing was added");
        return nullptr;
    }
    // Sequences own their children through shared pointers, so a cycle would keep itself alive and
    // have no finite length.
    if (child->isSequence() && static_cast<const detail::SequenceCore&>(*child).contains(sequence)) {
        Log::error(std::string("Sequence ") + action + ": a sequence cannot hold itself; nothing was added");
        return nullptr;
    }
    // Changes to the child begin here, after the last refusal, so a refused tween keeps its
    // settings. An endless child would leave no time at which the next appended one could start;
    // it is cut to one cycle and still accepted.
    if (child->loops < 0) {
        Log::error(std::string("Sequence ") + action + ": an endless tween plays once inside a sequence");
        child->loops = 1;
    }
    // Its length has to be known now; the flag has no meaning inside a sequence.
    child->speedBased = false;
    return child;
}

Sequence& Sequence::append(const Tween& tween) {
    auto sequence = buildable("append");
    if (!sequence) return *this;
    // The core takes a shared reference to the child while the caller's handle stays weak. Once
    // the child is marked nested, calls such as play or pause on that handle are refused.
    if (auto child = adoptable(*sequence, tween, "append")) sequence->append(std::move(child));
    return *this;
}

Sequence& Sequence::prepend(const Tween& tween) {
    auto sequence = buildable("prepend");
    if (!sequence) return *this;
    if (auto child = adoptable(*sequence, tween, "prepend")) sequence->prepend(std::move(child));
    return *this;
}

Sequence& Sequence::join(const Tween& tween) {
    auto sequence = buildable("join");
    if (!sequence) return *this;
    if (auto child = adoptable(*sequence, tween, "join")) sequence->join(std::move(child));
    return *this;
}

Sequence& Sequence::insert(float atTime, const Tween& tween) {
    // The time is checked before the child is looked at, so a bad time leaves the child's loops
    // and speed-based flag alone.
    if (!validTime(atTime, "insert")) return *this;
    auto sequence = buildable("insert");
    if (!sequence) return *this;
    if (auto child = adoptable(*sequence, tween, "insert")) sequence->insert(atTime, std::move(child));
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (!validTime(seconds, "appendInterval")) return *this;
    if (auto sequence = buildable("appendInterval")) sequence->appendInterval(seconds);
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    if (!validTime(seconds, "prependInterval")) return *this;
    if (auto sequence = buildable("prependInterval")) sequence->prependInterval(seconds);
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
    if (auto sequence = buildable("appendCallback")) {
        // Appending a callback means inserting it at the current length: after 2 seconds of
        // content it sits at 2.
        sequence->insertCallback(
            sequence->length(),
            callback ? std::make_shared<const std::function<void()>>(std::move(callback)) : nullptr);
    }
    return *this;
}

Sequence& Sequence::insertCallback(float atTime, std::function<void()> callback) {
    if (!validTime(atTime, "insertCallback")) return *this;
    if (auto sequence = buildable("insertCallback")) {
        // An empty function is passed as null, because calling an empty std::function throws.
        sequence->insertCallback(
            atTime, callback ? std::make_shared<const std::function<void()>>(std::move(callback)) : nullptr);
    }
    return *this;
}

}  // namespace engine
