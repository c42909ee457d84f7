#pragma once

// What the physics keeps of each collider, pair and watched transform; shared by its sources.

#include <cstdint>
#include <limits>

#include "engine/math/vector3.h"
#include "engine/physics/convex_shape.h"
#include "engine/physics/physics.h"

namespace engine {

inline constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

// A registered collider as the steps see it; what every step reads comes first.
struct Physics::Entry {
    Collider* collider = nullptr;  // set while registered; a collider leaves before it goes
    std::uint64_t id = 0;
    std::uint32_t generation = 0;
    bool live = false;
    // On `_refresh`, for the next step to look at.
    bool queued = false;
    bool inSpans = false;
    bool hasShape = false;
    bool changed = true;  // since the last step: shape, place, layer or trigger flag
    bool trigger = false;
    bool sweptBounds = false;
    int layer = 0;
    std::uint32_t visited = 0;  // the round of the step that last looked at it
    // Pairs of the last step it is in. A collider that leaves with none has no exit to tell.
    std::uint32_t pairs = 0;
    // The watch on its object's transform, and the next entry under the same watch.
    std::uint32_t watch = kNone;
    std::uint32_t nextInWatch = kNone;
    const GameObject* object = nullptr;
    detail::ConvexShape shape;
    Vector3 motion;  // of the shape's centre since the last step
    Vector3 lo, hi;  // bounds over the step's movement
};

// What the queries see of an entry: its shape as it stands, unless `stale`.
struct Physics::QueryState {
    bool stale = true;
    bool trigger = false;
    int layer = 0;
    detail::ConvexShape shape;
    Vector3 lo, hi;
};

// An entry to look at, as it was when it was put on a list: a slot reused since reads as gone.
struct Physics::Queued {
    std::uint32_t slot;
    std::uint32_t generation;
};

// A transform that entries sit on, watched for moves.
struct Physics::Watch {
    Transform* transform = nullptr;
    std::uint32_t first = kNone;
};

// A collider's extent in the broad phase, kept sorted along z (the course's length) from step
// to step, so a step re-sorts only what moved.
struct Physics::Span {
    Vector3 lo, hi;
    std::uint32_t slot;
    bool trigger;
    bool changed;
    bool gone;  // its collider left; the next step drops it
};

struct Physics::Pair {
    std::uint64_t idA = 0, idB = 0;  // idA < idB
    // Where the two were registered when the pair was last tested.
    std::uint32_t slotA = 0, slotB = 0, generationA = 0, generationB = 0;
    bool enteredA = false, enteredB = false;
    // Each side had entered before this step: it hears a stay.
    bool stayA = false, stayB = false;
    // The shapes overlap where they stand, not only along the way.
    bool overlapping = false;
};

struct Physics::Contact {
    std::uint64_t idA, idB;
    std::uint32_t slotA, slotB;
    bool overlapping;
};

}  // namespace engine
