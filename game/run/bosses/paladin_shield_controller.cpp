/*
 * Catches a shot while the shield is up, plays a hit effect and tweens the shot to a point behind
 * the shield. The result comes only after the tween has been awaited. Since the pool may take the
 * shot back during that time, its spawn number is noted first and checked on each move and once
 * more at the end.
 */
#include "game/run/bosses/paladin_shield_controller.h"

#include "engine/engine.h"
#include "engine/ref.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "game/foundation/fx/particle_manager.h"
#include "game/run/combat/pool_lease.h"

namespace hexring {
namespace {

const engine::ComponentType<PaladinShieldController> componentType("PaladinShieldController");

}  // namespace

engine::Task<bool> PaladinShieldController::InteractWithBullet(BulletArgs args) {
    if (!_up) co_return false;
    const engine::Ref<engine::GameObject> shot = args.transform;
    engine::GameObject* projectile = shot.get();
    if (ParticleManager* particles = ParticleManager::Instance()) {
        // The effect appears at the shot, or at the shield when the shot's object is gone.
        particles->PlayParticle("Hit", projectile ? projectile->transform().position() : transform().position());
    }
    // With no object left there is nothing to throw, yet the shot still counts as caught.
    if (!projectile) co_return true;

    const engine::Transform& t = transform();
    const float side = engine::Engine::current().random().range(0, 2) == 0 ? -DeflectSide : DeflectSide;
    // For an unrotated shield at the origin the goal is (5, 5, -20) or (-5, 5, -20), depending on
    // the random side.
    const engine::Vector3 away = t.position() - t.forward() * DeflectBack + t.right() * side + t.up() * DeflectUp;
    PoolLease lease;
    lease.Take(*projectile);
    // Read before the tween starts, so it identifies this lending of the pooled object.
    const std::uint64_t spawn = lease.Spawn();
    // A copy the pool lends out again meanwhile is another shot: it is no longer moved.
    const engine::Tween move = engine::Tweens::to<engine::Vector3>(
                                   [shot] {
                                       const engine::GameObject* object = shot.get();
                                       return object ? object->transform().position() : engine::Vector3::zero();
                                   },
                                   [shot, spawn](engine::Vector3 at) {
                                       engine::GameObject* object = shot.get();
                                       if (object && PoolLease::Holds(*object, spawn, true)) object->transform().setPosition(at);
                                   },
                                   away, DeflectSeconds)
                                   .setTarget(*projectile);
    co_await move.asTask();
    // The reference is looked up again, since the raw projectile pointer may no longer be valid
    // after the wait.
    const engine::GameObject* after = shot.get();
    co_return after && PoolLease::Holds(*after, spawn, true);
}

}  // namespace hexring
