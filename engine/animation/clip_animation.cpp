/*
 * Advances a play time by the frame time multiplied by the speed, calls the events that step
 * passes, then poses the object at the new time. play() rebuilds the events and curve targets and
 * starts from zero; animate() goes on from there while `_playing` is set.
 */
#include "engine/animation/clip_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_event_handler.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

const ComponentType<ClipAnimation> componentType("ClipAnimation");

}  // namespace

void ClipAnimation::start() {
    if (playAutomatically && !_playing) play();
}

void ClipAnimation::play() {
    _events = ClipEvents(clip, name());
    _pose.bind(gameObject(), &clip);
    _time = 0.0;
    _playing = true;
    _fresh = true;
    _pose.apply(0.0, 1.0f);
}

void ClipAnimation::stop() { _playing = false; }

void ClipAnimation::animate(float deltaTime) {
    if (!_playing) return;
    const double rate = speed;
    // At a speed that is zero, negative or not finite the time stands still, and `_fresh` stays
    // set so an event at 0 can still fire later.
    if (!(rate > 0.0) || !std::isfinite(rate)) return;
    const double from = _time;
    double to = from + static_cast<double>(deltaTime) * rate;
    const bool ends = !clip.loop && to >= length();
    if (ends) to = length();
    const Ref<ClipAnimation> self(*this);
    const bool fresh = _fresh;
    // Cleared before the events run, so finding it set again afterwards means a handler called
    // play().
    _fresh = false;
    _time = to;
    bool cut = false;
    const auto at = _events.fire(from, to, fresh, [&](const AnimationEvent& e, double) {
        AnimationEventHandler::send(gameObject(), e, clip.name);
        // A handler that stopped, replayed or removed the animation has the last word.
        if (!self || !_playing || _fresh || !isActiveAndEnabled()) {
            cut = true;
            return false;
        }
        return true;
    });
    if (cut) {
        // Disabled by a handler: it goes on from that event when enabled again.
        if (self && _playing && !_fresh && at) _time = *at;
        return;
    }
    if (ends) _playing = false;
    _pose.apply(_time, 1.0f);
}

}  // namespace engine
