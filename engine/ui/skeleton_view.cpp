/*
 * Plays named clips on numbered tracks. setAnimation and addAnimation put entries in _tracks, and
 * animate then advances a track's clock, moving through its queue, before it poses the parts at
 * the resulting time. Entries hold the animation's name and not a pointer, so the clip is looked
 * up again at each step and animations may be edited while one plays.
 */
#include "engine/ui/skeleton_view.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

const ComponentType<SkeletonView> componentType("SkeletonView");

}  // namespace

const AnimationClip* SkeletonView::findAnimation(const std::string& name) const {
    for (const AnimationClip& clip : animations) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

bool SkeletonView::known(const std::string& name) const {
    if (findAnimation(name)) return true;
    Log::error(gameObject().name() + " has no skeleton animation \"" + name + "\"");
    return false;
}

float SkeletonView::duration(const std::string& name) const {
    return known(name) ? static_cast<float>(findAnimation(name)->duration()) : 0.0f;
}

bool SkeletonView::setAnimation(int track, const std::string& name, bool loop) {
    if (!known(name)) return false;
    // Reached only after the name check, because operator[] creates the track when it is absent.
    Track& t = _tracks[track];
    t.queue.clear();
    begin(t, {name, loop, 0.0});
    return true;
}

bool SkeletonView::addAnimation(int track, const std::string& name, bool loop) {
    if (!known(name)) return false;
    Track& t = _tracks[track];
    if (!t.current) begin(t, {name, loop, 0.0});
    else t.queue.push_back({name, loop, 0.0});
    return true;
}

void SkeletonView::clearTrack(int track) { _tracks.erase(track); }

const SkeletonTrackEntry* SkeletonView::current(int track) const {
    const auto it = _tracks.find(track);
    return it != _tracks.end() && it->second.current ? &*it->second.current : nullptr;
}

std::size_t SkeletonView::queued(int track) const {
    const auto it = _tracks.find(track);
    return it != _tracks.end() ? it->second.queue.size() : 0;
}

void SkeletonView::begin(Track& track, SkeletonTrackEntry entry) {
    track.current = std::move(entry);
    // Unbinding first makes pose see a different clip and bind again, even when the same animation
    // is restarted.
    track.pose.bind(gameObject(), nullptr);
    pose(track);
}

void SkeletonView::pose(Track& track) {
    if (!track.current) return;
    const AnimationClip* clip = findAnimation(track.current->animation);
    // The clip may have moved (animations edited since it started): bind to where it is now.
    if (track.pose.clip() != clip) track.pose.bind(gameObject(), clip);
    if (!clip) return;
    const double length = clip->duration();
    const double time = track.current->time;
    track.pose.apply(track.current->loop ? std::fmod(time, length) : std::min(time, length), 1.0f);
}

void SkeletonView::advance(Track& track, double deltaTime) {
    double left = deltaTime;
    while (track.current) {
        const AnimationClip* clip = findAnimation(track.current->animation);
        if (!clip) {
            // The clip was taken out of animations while it played, so the track goes idle.
            track.current.reset();
            break;
        }
        const double length = clip->duration();
        const double from = track.current->time;
        // With something queued, a loop ends at the close of its present cycle: length 2, time 3.5
        // and a step of 1 give end 4 and to 4.5, so the next entry starts with the 0.5 left over.
        const double end = track.current->loop ? (std::floor(from / length) + 1.0) * length : length;
        const double to = from + left;
        if (track.queue.empty() || to < end) {
            // A finished animation holds its end, so the next one queued starts where it is added.
            track.current->time = track.current->loop ? to : std::min(to, length);
            break;
        }
        left = to - end;
        SkeletonTrackEntry next = std::move(track.queue.front());
        track.queue.pop_front();
        track.current = std::move(next);
    }
}

void SkeletonView::animate(float deltaTime) {
    const double dt = static_cast<double>(deltaTime) * timeScale;
    // The negated test also turns away NaN; a step of zero passes, so the tracks are still posed.
    if (!(dt >= 0.0) || !std::isfinite(dt)) return;
    // std::map iterates in ascending key order, which is what makes higher tracks pose over lower
    // ones.
    for (auto& [index, track] : _tracks) {
        advance(track, dt);
        pose(track);
    }
}

}  // namespace engine
