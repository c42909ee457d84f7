/*
 * Ties a flow to one spawn by the pool's generation number, so leftovers of an earlier spawn
 * cannot return a copy that is out again.
 */
#include "game/run/combat/pool_lease.h"

#include "engine/engine.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace hexring {

void PoolLease::Take(const engine::GameObject& object) { _spawn = engine::Engine::current().pool().generation(object); }

bool PoolLease::Holds(const engine::GameObject& object, std::uint64_t spawn, bool live) {
    // Spawn 0 has no pool record to ask, so the caller's flag decides.
    if (spawn == 0) return live;
    return engine::Engine::current().pool().isOut(object, spawn);
}

void PoolLease::Return(engine::GameObject& object, std::uint64_t spawn) {
    // A later spawn's tweens are not this one's to kill.
    if (!Holds(object, spawn, true)) return;
    engine::Tweens::killTarget(object);
    engine::Engine::current().pool().despawn(engine::Ref<engine::GameObject>(object), spawn);
}

}  // namespace hexring
