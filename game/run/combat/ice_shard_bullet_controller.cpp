#include "game/run/combat/ice_shard_bullet_controller.h"

#include "engine/engine.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component_types.h"
#include "game/foundation/data/const_values.h"
#include "game/run/combat/fire_range_memo.h"

namespace hexring {
namespace {

const engine::ComponentType<IceShardBulletController> componentType("IceShardBulletController");

}  // namespace

void IceShardBulletController::Init(const BulletArgs& args, const SpellOrder& spellOrder, float powerMultiplier) {
    Start(args, spellOrder, powerMultiplier);
    _interactedCount = 0;
    // What the copy hit in its last life is no reason to refuse it now.
    ForgetTarget();
    _rotationSpeed = _cloneID % 2 != 0 ? -SpinDegreesPerSecond : SpinDegreesPerSecond;
    ++_cloneID;
    PlaySound();
}

void IceShardBulletController::update() {
    if (!_active || !FlyWithin(FireRangeMemo::Get(bulletArgs) * RangeFactor, ConstValues::ProjectileSpeed)) return;
    // About its own flight axis (its Euler z), so the heading stays whichever way it flies.
    engine::Transform& t = transform();
    const float degrees = _rotationSpeed * engine::Engine::current().clock().deltaTime();
    t.setRotation(t.rotation() * engine::Quaternion::angleAxis(degrees, engine::Vector3::forward()));
}

engine::Task<> IceShardBulletController::Contact(InterfaceRef<IBulletInteract> target) {
    const std::uint64_t spawn = Spawn();
    IBulletInteract* touched = target.get();
    if (!touched) co_return;
    const bool hit = co_await Interact(*touched);
    if (!hit || !Owns(spawn)) co_return;
    if (!co_await Ricochets(spawn)) co_return;
    if (_interactedCount > _spellOrder->pierceCount) ReturnToPool(spawn);
}

engine::Task<bool> IceShardBulletController::Interact(IBulletInteract& target) {
    if (&target == _lastInteractedInteractable.get()) co_return false;
    // The next volley may have the shard back before a slow target answers; Ask sees to that.
    const bool ok = co_await Ask(target);
    if (ok) _interactedCount += 1;
    co_return ok;
}

}  // namespace hexring
