#pragma once

#include "game/foundation/stats/bullet_args.h"

namespace hexring {

// The effective fire range of the projectiles in flight, worked out once a frame instead of once
// per projectile: the upgrade's bonus is found by walking the resources by path. The next frame,
// or other bounds (a new engine's), work it out again; without bounds it is not kept, so the
// missing asset is reported on every read as before.
class FireRangeMemo {
public:
    FireRangeMemo() = delete;

    // What `args.FireRange()` gives this frame.
    static float Get(const BulletArgs& args);
};

}  // namespace hexring
