#pragma once

#include "engine/scene/transform.h"
#include "engine/tasks/task.h"
#include "game/foundation/stats/bullet_args.h"

namespace hexring {

// Everything a projectile can hit. Targets that ricochets look for sit on physics layer 6.
class IBulletInteract {
public:
    virtual ~IBulletInteract() = default;

    // Where the target is; ricochets aim at it.
    virtual engine::Transform& Transform() = 0;
    // The target can be hit now; ricochets pick only such targets.
    virtual bool Interactable() const = 0;
    // Applies the hit, reading the projectile's effective power as `args.Power()`. The answer,
    // which may come later, is true when the hit counted.
    virtual engine::Task<bool> InteractWithBullet(BulletArgs args) = 0;
};

}  // namespace hexring
