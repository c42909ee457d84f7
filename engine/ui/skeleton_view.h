#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/animated_behaviour.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_pose.h"
#include "engine/scene/component_of.h"
#include "engine/ui/skeleton_track_entry.h"

namespace engine {

// A 2D skeleton in the UI: its parts are the images under this object, and its named animations
// pose them by path. Each track plays one animation, once or looping, and keeps a queue of the
// ones to follow; higher tracks pose over lower ones. Advances on scaled time in the animation
// phase; the view only poses its parts, the window draws them like any image.
class SkeletonView : public ComponentOf<SkeletonView, AnimatedBehaviour> {
public:
    // An animation's `loop` flag is ignored: the call that plays it says whether it loops.
    std::vector<AnimationClip> animations;
    float timeScale = 1.0f;

    static constexpr auto fields() {
        return std::make_tuple(field("animations", &SkeletonView::animations),
                               field("timeScale", &SkeletonView::timeScale));
    }

    const AnimationClip* findAnimation(const std::string& name) const;
    // Its length in seconds; 0, logged, for a name the view does not have.
    float duration(const std::string& name) const;

    // Plays `name` on `track` from its start, posed there at once; what the track held or queued
    // is dropped. An unknown name is refused (logged) and leaves the track alone.
    bool setAnimation(int track, const std::string& name, bool loop);
    // Queues `name` to start where the track's animation ends (a looping one at the end of the
    // cycle it is in); on an idle track it plays at once.
    bool addAnimation(int track, const std::string& name, bool loop);
    void clearTrack(int track);

    // The animation playing on `track`; null when idle.
    const SkeletonTrackEntry* current(int track) const;
    std::size_t queued(int track) const;

protected:
    void animate(float deltaTime) override;

private:
    struct Track {
        std::optional<SkeletonTrackEntry> current;
        std::deque<SkeletonTrackEntry> queue;
        ClipPose pose;
    };

    bool known(const std::string& name) const;
    void begin(Track& track, SkeletonTrackEntry entry);
    // Moves past every animation the track has finished by `time`, starting queued ones.
    void advance(Track& track, double deltaTime);
    void pose(Track& track);

    std::map<int, Track> _tracks;
};

}  // namespace engine
