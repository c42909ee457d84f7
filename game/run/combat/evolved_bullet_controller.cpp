/*
 * Keeps a pooled shot flying until its time on the unscaled clock is up, then gives it back to the
 * pool. Init starts it through the base class and stamps the moment that update measures against.
 */
#include "game/run/combat/evolved_bullet_controller.h"

#include "engine/engine.h"
#include "engine/math/mathf.h"
#include "engine/scene/component_types.h"
#include "game/foundation/data/const_values.h"

namespace hexring {
namespace {

const engine::ComponentType<EvolvedBulletController> componentType("EvolvedBulletController");

float unscaledNow() { return engine::Engine::current().clock().unscaledTime(); }

}  // namespace

SoundType EvolvedBulletController::ThrowSound(Elements element) {
    return element == Elements::Air ? SoundType::AirExplosion : PooledProjectile::ThrowSound(element);
}

void EvolvedBulletController::Init(const BulletArgs& args, const SpellOrder& spellOrder, float powerMultiplier) {
    Start(args, spellOrder, powerMultiplier);
    // Stamped at each Init, because a pooled shot flies more than once. At the default duration of
    // 2, a shot started at 10.0 goes back on the first update at or after 12.0.
    _time = unscaledNow();
    PlaySound();
}

void EvolvedBulletController::update() {
    if (!_active) return;
    if (unscaledNow() - _time >= duration) {
        ReturnToPool(Spawn());
        return;
    }
    // Its range plays no part.
    FlyWithin(engine::Mathf::infinity, ConstValues::ProjectileSpeed * _speedMultiplier);
}

engine::Task<> EvolvedBulletController::Contact(InterfaceRef<IBulletInteract> target) {
    if (IBulletInteract* touched = target.get()) co_await Interact(*touched);
}

engine::Task<bool> EvolvedBulletController::Interact(IBulletInteract& target) { co_return co_await Ask(target); }

}  // namespace hexring
