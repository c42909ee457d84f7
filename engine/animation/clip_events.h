#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_event.h"

namespace engine {

// A clip's events in time order, and which of them a stretch of play passes. Play time is in clip
// seconds since the clip started, loops unrolled: a looping clip passes each event once a loop.
class ClipEvents {
public:
    // More loops than this in one stretch of play are not walked (a clip of almost no length
    // played very fast); the stretch then calls nothing and says so.
    static constexpr std::int64_t maxLoopsPerStretch = 100000;

    ClipEvents() = default;
    // Event times outside the clip are held to its ends, with a logged error naming `owner`.
    ClipEvents(const AnimationClip& clip, const std::string& owner);

    bool empty() const { return _events.empty(); }
    double length() const { return _length; }
    bool loop() const { return _loop; }

    // Calls `f(event, playTime)` in time order for every event time in (from, to], and at `from`
    // itself when `includeFrom` (a clip that has just begun). `f` returns false to stop; the play
    // time it stopped at is returned then.
    template <class F>
    std::optional<double> fire(double from, double to, bool includeFrom, F&& f) const {
        if (_events.empty() || to < from) return std::nullopt;
        std::int64_t first = 0;
        std::int64_t last = 0;
        if (_loop) {
            // An event at the very end of a loop falls on the next loop's start, so begin a loop early.
            first = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(from / _length)) - 1);
            last = static_cast<std::int64_t>(std::floor(to / _length));
            if (last - first > maxLoopsPerStretch) {
                reportTooManyLoops();
                return std::nullopt;
            }
        }
        for (std::int64_t k = first; k <= last; ++k) {
            const double base = static_cast<double>(k) * _length;
            for (const AnimationEvent& e : _events) {
                const double at = base + e.time;
                if (at > to) break;
                if (at < from || (at == from && !includeFrom)) continue;
                if (!f(e, at)) return at;
            }
        }
        return std::nullopt;
    }

private:
    void reportTooManyLoops() const;

    std::vector<AnimationEvent> _events;
    double _length = AnimationClip::emptyLength;
    bool _loop = false;
    std::string _owner;
};

}  // namespace engine
