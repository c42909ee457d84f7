/*
 * Lays tweens and callbacks out on one timeline and plays them by seeking each to its own local
 * time. Building calls place items and stretch duration; startup then sorts them, and apply turns
 * the eased fraction into a timeline time for moveTo. Moving forwards visits items in order,
 * moving backwards undoes them in reverse. Callbacks may move or kill the sequence, so the loops
 * check epoch and killed before each item.
 */
#include "engine/tween/detail/sequence_core.h"

#include <algorithm>

namespace engine::detail {

// Playback flags are cleared because the sequence now drives the tween. The tween's total length
// is read here, so an endless one makes duration infinite.
void SequenceCore::add(double start, std::shared_ptr<TweenCore> tween, long long order) {
    tween->nested = true;
    tween->paused = false;
    duration = std::max(duration, start + tween->totalDuration());
    _items.push_back({start, std::move(tween), nullptr, order, false});
}

void SequenceCore::shift(double seconds) {
    for (Item& item : _items) item.start += seconds;
    _lastInsert += seconds;
    duration += seconds;
}

void SequenceCore::append(std::shared_ptr<TweenCore> tween) {
    _lastInsert = duration;
    add(duration, std::move(tween), _nextOrder++);
}

// The shift makes room before the tween goes in at 0. Prepend orders count down (-1, -2, ...), so
// on equal start times the latest prepended item sorts first.
void SequenceCore::prepend(std::shared_ptr<TweenCore> tween) {
    shift(tween->totalDuration());
    _lastInsert = 0.0;
    add(0.0, std::move(tween), _nextPrependOrder--);
}

void SequenceCore::join(std::shared_ptr<TweenCore> tween) { add(_lastInsert, std::move(tween), _nextOrder++); }

void SequenceCore::insert(double at, std::shared_ptr<TweenCore> tween) {
    _lastInsert = at;
    add(at, std::move(tween), _nextOrder++);
}

// A join after this starts with the gap, not after it: with duration 2 and an interval of 1, it
// goes in at 2, while the next append goes in at 3.
void SequenceCore::appendInterval(double seconds) {
    _lastInsert = duration;
    duration += seconds;
}

void SequenceCore::prependInterval(double seconds) { shift(seconds); }

void SequenceCore::insertCallback(double at, TweenCallback call) {
    duration = std::max(duration, at);
    _items.push_back({at, nullptr, std::move(call), _nextOrder++, false});
}

bool SequenceCore::linksAlive() const {
    if (!TweenCore::linksAlive()) return false;
    for (const Item& item : _items) {
        if (item.tween && !item.tween->linksAlive()) return false;
    }
    return true;
}

bool SequenceCore::contains(const TweenCore& tween) const {
    if (&tween == this) return true;
    for (const Item& item : _items) {
        if (!item.tween) continue;
        if (item.tween.get() == &tween) return true;
        if (item.tween->isSequence() && static_cast<const SequenceCore&>(*item.tween).contains(tween)) return true;
    }
    return false;
}

void SequenceCore::startup() {
    // Items may be added in any time order, but moveTo's early break and its reverse pass both
    // need them sorted.
    std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        if (a.start != b.start) return a.start < b.start;
        return a.order < b.order;
    });
}

void SequenceCore::apply(double fraction) {
    double time = static_cast<double>(eased(fraction)) * duration;
    // An ease that overshoots is held at the ends of the timeline.
    moveTo(std::clamp(time, 0.0, duration));
}

void SequenceCore::moveTo(double time) {
    const double previous = _time;
    _time = time;
    const unsigned move = epoch;  // a callback that moves this sequence ends this pass
    if (time >= previous) {
        for (Item& item : _items) {
            if (killed || epoch != move) return;
            if (item.start > time + epsilon) break;
            if (item.tween) {
                item.tween->seek(time - item.start);
            } else if (!item.fired) {
                // Marked before the call, and even when muted, so passing it again going forwards
                // does not fire it until a backward move clears the flag.
                item.fired = true;
                if (!nestedMuted()) fire(item.call);
            }
        }
        return;
    }
    // Backwards (a yoyo, a restart, a rewind): undo in reverse order, so the earliest of several
    // tweens on one value restores it last.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        if (killed || epoch != move) return;
        Item& item = *it;
        // Items starting at the target time are reset too, so a callback exactly there can fire
        // again on the next forward pass.
        if (item.start >= time - epsilon) {
            if (item.tween) {
                item.tween->resetToStart();
            } else {
                item.fired = false;
            }
        } else if (item.tween) {
            item.tween->seek(time - item.start);
        }
    }
}

void SequenceCore::killChildren() {
    for (Item& item : _items) {
        if (item.tween) item.tween->kill();
    }
}

}  // namespace engine::detail
