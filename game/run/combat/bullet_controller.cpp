/*
 * Launches a projectile, moves it each frame while active, and on contact asks the target whether
 * the hit counts, then tries ricochets before returning to the pool.
 */
#include "game/run/combat/bullet_controller.h"

#include "engine/scene/component_types.h"
#include "game/foundation/data/const_values.h"
#include "game/run/combat/fire_range_memo.h"

namespace hexring {
namespace {

const engine::ComponentType<BulletController> componentType("BulletController");

}  // namespace

void BulletController::Init(const BulletArgs& args, const SpellOrder& spellOrder, float powerMultiplier) {
    _powerMultiplier = powerMultiplier;
    Start(args, spellOrder, powerMultiplier);
    PlaySound();
}

void BulletController::update() {
    if (_active) FlyWithin(FireRangeMemo::Get(bulletArgs) * RangeFactor, ConstValues::ProjectileSpeed * _speedMultiplier);
}

engine::Task<> BulletController::Contact(InterfaceRef<IBulletInteract> target) {
    // Read before the waits: the object may be pooled and launched again meanwhile, and Owns then
    // stops this old contact from touching the new flight.
    const std::uint64_t spawn = Spawn();
    IBulletInteract* first = target.get();
    if (!first) co_return;
    const bool hit = co_await Interact(*first);
    // A refused hit leaves the projectile flying.
    if (!hit || !Owns(spawn)) co_return;
    if (co_await Ricochets(spawn)) ReturnToPool(spawn);
}

engine::Task<bool> BulletController::Interact(IBulletInteract& target) {
    const bool ok = co_await Ask(target);
    if (ok) {
        // Ends the movement in update, while the flag below blocks further contacts until OnReturn
        // clears it.
        _active = false;
        _interacted = true;
    }
    co_return ok;
}

}  // namespace hexring
