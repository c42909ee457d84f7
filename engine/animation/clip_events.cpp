/*
 * Puts a clip's events in the form fire() relies on: sorted, because it leaves a loop at the first
 * event past the stretch, and held within the clip.
 */
#include "engine/animation/clip_events.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {

ClipEvents::ClipEvents(const AnimationClip& clip, const std::string& owner)
    : _events(clip.events), _length(clip.duration()), _loop(clip.loop), _owner(owner) {
    for (AnimationEvent& e : _events) {
        if (e.time >= 0.0f && e.time <= _length) continue;
        Log::error("Animation event '" + e.functionName + "' of clip '" + clip.name + "' on " + owner + " at " +
                   std::to_string(e.time) + " s lies outside the clip; it is held to its end");
        // In a 2 s clip an event at 2.5 s moves to 2 s, and one at -1 s to 0.
        e.time = std::clamp(e.time, 0.0f, static_cast<float>(_length));
    }
    // Events at equal times keep their order in the clip.
    std::stable_sort(_events.begin(), _events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void ClipEvents::reportTooManyLoops() const {
    Log::error("A clip on " + _owner + " looped more than " + std::to_string(maxLoopsPerStretch) +
               " times in one frame; its events were skipped");
}

}  // namespace engine
