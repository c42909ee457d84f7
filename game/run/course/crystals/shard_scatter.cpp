/*
 * Release measures every shard of a group, scales the heights to hops, and sends each shard off on
 * its own tween sequence that ends in Collect. All heights are taken before the first shard is
 * detached, since measuring climbs the parents up to the group and the scaling needs the lowest
 * and highest.
 */
#include "game/run/course/crystals/shard_scatter.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "game/run/player/i_collectable.h"
#include "game/run/player/interface_ref.h"

namespace hexring {
namespace {

constexpr float startDelay = 0.01f;
constexpr float pulseScale = 1.2f;
constexpr float pulseSeconds = 0.1f;
constexpr float landedPause = 0.1f;
constexpr float tiltDegrees = 90.0f;
constexpr float maxTurnDegrees = 180.0f;

// In the group's own space, read through the local transforms so a group still opening (scaled
// to nearly nothing) gives the same heights.
float HeightWithin(const engine::GameObject& group, const engine::Transform& shard) {
    // Each step up applies one ancestor's scale, rotation and offset, and the climb stops before
    // the group's own. A shard at y 1 under an unrotated node of scale 2 at y 3 comes out at 5.
    engine::Vector3 point = shard.localPosition();
    for (const engine::Transform* t = shard.parent(); t && &t->gameObject() != &group; t = t->parent()) {
        point = t->localRotation() * engine::Vector3::scale(t->localScale(), point) + t->localPosition();
    }
    return point.y;
}

engine::Vector3 RandomInsideUnitSphere() {
    auto& random = engine::Engine::current().random();
    // Points of the cube that fall outside the sphere are drawn again, which keeps the spread
    // even; about half of the draws pass.
    for (;;) {
        const engine::Vector3 p{random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

void Scatter(ICollectable& shard, float height) {
    engine::GameObject& object = shard.Transform().gameObject();
    object.setParent(nullptr, true);
    const engine::Vector3 at = object.transform().position();
    const engine::Vector3 r = RandomInsideUnitSphere();
    // The random y is dropped: every shard lands at height 0, at most LateralReach away from its
    // place.
    const engine::Vector3 landing{at.x + ShardScatter::LateralReach * r.x, 0.0f,
                                  at.z + ShardScatter::LateralReach * r.z};
    // A hop of height 2 takes 0.5 seconds. The lowest shard, of height 0, has no hop time and
    // lands at once, yet its two pulses still take 0.2 seconds before the landed pause.
    const float hopSeconds = height * ShardScatter::HopSecondsPerHeight;
    const float turn = engine::Engine::current().random().range(0.0f, maxTurnDegrees);
    // The callback runs after the hop, when the shard may be gone, so it holds a reference it can
    // test and not a bare pointer.
    const InterfaceRef<ICollectable> collected(shard);
    engine::Tweens::sequence()
        .insert(0.0f, engine::Tweens::scale(object, pulseScale, pulseSeconds))
        .insert(pulseSeconds, engine::Tweens::scale(object, 1.0f, pulseSeconds))
        .insert(0.0f, engine::Tweens::jump(object, landing, height, 1, hopSeconds))
        .insert(0.0f, engine::Tweens::rotate(object, {tiltDegrees, turn, 0.0f}, hopSeconds))
        .appendInterval(landedPause)
        .setDelay(startDelay)
        .setTarget(object)
        .onComplete([collected] {
            if (ICollectable* landed = collected.get()) landed->Collect();
        });
}

}  // namespace

void ShardScatter::Release(engine::GameObject& group) {
    const std::vector<ICollectable*> shards = group.getComponentsInChildren<ICollectable>();
    // With no shards there would be no lowest or highest height to read below.
    if (shards.empty()) return;
    std::vector<float> heights;
    heights.reserve(shards.size());
    for (ICollectable* shard : shards) heights.push_back(HeightWithin(group, shard->Transform()));
    const auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
    const float low = *lo;
    const float span = *hi - low;
    for (std::size_t i = 0; i < shards.size(); ++i) {
        // Shards all at one height have no range to spread over: they hop as the lowest would.
        const float height = span > 0.0f ? (heights[i] - low) / span * HighestHop : 0.0f;
        Scatter(*shards[i], height);
    }
}

}  // namespace hexring
