#pragma once

#include <tuple>

#include "engine/animation/animated_behaviour.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_events.h"
#include "engine/animation/clip_pose.h"
#include "engine/scene/component_of.h"

namespace engine {

// One clip played on its object (a door that opens, a lock that turns): its curves pose the
// object and its children, its events call as an animator's do. A clip that does not loop stops
// at its end, posed there. Advances on scaled time in the animation phase.
class ClipAnimation : public ComponentOf<ClipAnimation, AnimatedBehaviour> {
public:
    AnimationClip clip;
    bool playAutomatically = false;
    float speed = 1.0f;

    static constexpr auto fields() {
        return std::make_tuple(field("clip", &ClipAnimation::clip), field("playAutomatically", &ClipAnimation::playAutomatically),
                               field("speed", &ClipAnimation::speed));
    }

    // From the start, posed there at once; changes made to `clip` count from here.
    void play();
    // Stays posed where it is.
    void stop();
    bool isPlaying() const { return _playing; }
    // Clip seconds since it was played, loops unrolled.
    double time() const { return _time; }
    double length() const { return clip.duration(); }

protected:
    void start() override;
    void animate(float deltaTime) override;

private:
    ClipEvents _events;
    ClipPose _pose;
    double _time = 0.0;
    bool _playing = false;
    bool _fresh = false;
};

}  // namespace engine
