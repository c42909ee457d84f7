/*
 * Keeps an object placed and turned along a spline. Changes go through SetPathPosition, which
 * either places the object at once or tweens the stored position and places it again at each step.
 * Without a path the stored position still changes but the object stays put.
 */
#include "core/path_follower.h"

#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace kelvaro {
namespace {

const engine::ComponentType<PathFollower> componentType("PathFollower");

}  // namespace

void PathFollower::start() { SetPathPosition(0.0f, 0.0f); }

void PathFollower::Place() {
    engine::SplinePath* p = path.get();
    if (!p) return;
    transform().setPosition(p->evaluatePosition(pathPos));
    transform().setRotation(p->evaluateOrientation(pathPos) * rotOffset);
}

void PathFollower::SetPathPosition(float pathPosition, float time) {
    // Zero and below are raised to 0.01, so start() really places the object at 0.01.
    if (pathPosition <= 0.0f) pathPosition = 0.01f;
    if (time <= 0.0f) {
        pathPos = pathPosition;
        Place();
        return;
    }
    engine::Tweens::to<float>([this] { return pathPos; },
                              [this](float v) {
                                  pathPos = v;
                                  Place();
                              },
                              pathPosition, time)
        .setTarget(gameObject())
        .setOwner(*this);
}

void PathFollower::AddPosition(float addPos) {
    engine::SplinePath* p = path.get();
    // On an open path with 5 waypoints last is 4, so the direction flips to backward from 3.9 and
    // to forward at 0.1; in between it is kept.
    const float last = p ? static_cast<float>(p->waypointCount()) - 1.0f : 0.0f;
    if (p && p->looped()) _multiplier = 1;
    else if (pathPos >= last - 0.1f) _multiplier = -1;
    else if (pathPos <= 0.1f) _multiplier = 1;
    SetPathPosition(pathPos + static_cast<float>(_multiplier) * addPos, 0.0f);
}

}  // namespace kelvaro
