/*
 * Carries a pooled projectile from its start through flight, hits and ricochets back to the pool.
 * Start arms it and notes its spawn and origin; derived classes then move it with FlyWithin,
 * receive contacts through Contact and put hits to targets with Ask. Ricochets repeats
 * TryRicochetAffect until the order's count is spent or no target is found. After each wait these
 * flows compare the spawn they began with through Owns, since the copy may have been returned and
 * fired again meanwhile.
 */
#include "game/run/combat/pooled_projectile.h"

#include <stdexcept>
#include <string>

#include "core/e_helper.h"
#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "engine/services/haptic_type.h"
#include "engine/tween/tweens.h"
#include "game/foundation/fx/haptic_manager.h"
#include "game/foundation/fx/particle_manager.h"
#include "game/foundation/fx/sound_manager.h"

namespace hexring {

SoundType PooledProjectile::ThrowSound(Elements element) {
    switch (element) {
        case Elements::None: return SoundType::ThrowCommon;
        case Elements::Fire: return SoundType::ThrowFire;
        case Elements::Air: return SoundType::ThrowAir;
        case Elements::Lightning: return SoundType::ThrowLightning;
        case Elements::Water: return SoundType::ThrowWater;
        case Elements::Steam: return SoundType::ThrowSteam;
        case Elements::Ice: return SoundType::ThrowIce;
        case Elements::Earth: return SoundType::ThrowEarth;
        case Elements::Volcanic: return SoundType::ThrowVolcanic;
        case Elements::Sand: return SoundType::ThrowSand;
        case Elements::Plant: return SoundType::ThrowPlant;
    }
    throw std::out_of_range("elementType: " + std::to_string(static_cast<int>(element)));
}

void PooledProjectile::PlaySound() {
    const SoundType sound = Sound(_spellOrder ? _spellOrder->elementType : Elements::None);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(sound, 0, true);
}

void PooledProjectile::Destroy() { ReturnToPool(Spawn()); }

void PooledProjectile::onTriggerEnter(engine::Collider& other) {
    // Contacts before Start or after a return are dropped, as _init is false then.
    if (!_init || !other.hasGameObject()) return;
    auto* target = other.gameObject().getComponent<IBulletInteract>();
    if (!target || !TakesContact()) return;
    kelvaro::ExtTask::NoWait(Contact(InterfaceRef<IBulletInteract>(*target)));
}

void PooledProjectile::Start(const BulletArgs& args, const SpellOrder& spellOrder, float powerMultiplier) {
    _init = true;
    _lease.Take(gameObject());
    if (!_spellOrder) _spellOrder = std::make_shared<SpellOrder>();
    _spellOrder->Clone(spellOrder);
    bulletArgs.fireRange = args.fireRange;
    bulletArgs.fireRate = args.fireRate;
    // The multiplier covers the whole sum: (10 + 5) * 1.5 = 22.5.
    bulletArgs.power = (args.power + spellOrder.power()) * powerMultiplier;
    bulletArgs.transform = gameObject();
    _active = true;
    // The range is measured from here, so the projectile must be in place before Start is called.
    _initPos = transform().position();
}

bool PooledProjectile::Owns(std::uint64_t spawn) const { return PoolLease::Holds(gameObject(), spawn, _init); }

void PooledProjectile::ReturnToPool(std::uint64_t spawn) {
    // Makes a second return harmless: a pooled copy is no longer out on that spawn, and one that
    // never came from the pool has _init cleared by the first.
    if (!Owns(spawn)) return;
    _active = false;
    _init = false;
    OnReturn();
    PoolLease::Return(gameObject(), spawn);
}

bool PooledProjectile::FlyWithin(float range, float speed) {
    engine::Transform& t = transform();
    const engine::Vector3 position = t.position();
    // Tested before the step, so the last step may overshoot. With range 10 and steps of 3 it
    // stands at 9, moves to 12 and goes back on the next call. The distance is a straight line
    // from the start, ricochet hops included.
    if (engine::Vector3::distance(position, _initPos) >= range) {
        ReturnToPool(Spawn());
        return false;
    }
    t.setPosition(position + t.forward() * (engine::Engine::current().clock().deltaTime() * speed));
    return true;
}

engine::Task<bool> PooledProjectile::Ricochets(std::uint64_t spawn) {
    // Needs the order made by Start. Each hop that finds a target lowers the count, so the loop
    // ends; finding none also gives true, because the copy is still the caller's to use.
    while (_spellOrder->ricochetCount > 0) {
        const bool hopped = co_await TryRicochetAffect(_lastInteractedInteractable.get());
        if (!Owns(spawn)) co_return false;
        if (!hopped) break;
    }
    co_return true;
}

engine::Task<bool> PooledProjectile::Ask(IBulletInteract& target) {
    const std::uint64_t spawn = Spawn();
    _lastInteractedInteractable = InterfaceRef<IBulletInteract>(target);
    // Noted before the wait, because the hit itself may destroy the target and its position could
    // not be read afterwards.
    _lastInteractedZ = target.Transform().position().z;
    const bool ok = co_await target.InteractWithBullet(bulletArgs);
    if (!Owns(spawn)) co_return false;
    if (ok) {
        if (HapticManager* haptics = HapticManager::Instance()) haptics->Haptic(engine::HapticType::MediumImpact);
        if (ParticleManager* particles = ParticleManager::Instance()) particles->PlayParticle("Hit", transform().position());
    }
    co_return ok;
}

void PooledProjectile::ForgetTarget() {
    _lastInteractedInteractable = {};
    _lastInteractedZ = 0.0f;
}

float PooledProjectile::LastInteractedZ() {
    // A target its own hit destroyed still bounds the ricochet where it stood.
    if (IBulletInteract* last = _lastInteractedInteractable.get()) _lastInteractedZ = last->Transform().position().z;
    return _lastInteractedZ;
}

engine::Task<bool> PooledProjectile::TryRicochetAffect(IBulletInteract* except) {
    if (!_spellOrder || _spellOrder->ricochetCount <= 0) co_return false;
    const float range = bulletArgs.FireRange();
    const float fromZ = LastInteractedZ();
    IBulletInteract* candidate = nullptr;
    // The sphere's radius and its sweep are both the fire range, so it can reach up to twice that
    // range ahead. The first hit that passes the filters wins, in the order the helper gives them.
    for (const auto& hit : kelvaro::EHelper::GetRaycastHitsWithSphereCast(transform().position(), range, range,
                                                                           TargetLayerMask)) {
        engine::Collider* collider = hit.collider.get();
        if (!collider || !collider->hasGameObject()) continue;
        auto* target = collider->gameObject().getComponent<IBulletInteract>();
        if (!target || target == except || !target->Interactable()) continue;
        // From z 20 a target at 19 is skipped, while one at exactly 20 is allowed.
        if (target->Transform().position().z - fromZ < 0.0f) continue;  // never back along the course
        candidate = target;
        break;
    }
    if (!candidate) co_return false;

    PlaySound();
    // Lowered before the hop so that the hit at its end uses the weaker power, and it compounds:
    // 20 becomes 6, then 1.8. The ricochet is spent even if the target vanishes during the move.
    bulletArgs.power *= RicochetPowerFactor;
    _spellOrder->ricochetCount -= 1;
    engine::Vector3 to = candidate->Transform().position();
    to.y = RicochetHeight;
    const std::uint64_t spawn = Spawn();
    const engine::Ref<PooledProjectile> self(*this);
    const InterfaceRef<IBulletInteract> next(*candidate);
    const engine::Tween move = engine::Tweens::move(gameObject(), to, RicochetSeconds)
                                   .setTarget(gameObject())
                                   .onComplete([self, next, spawn] {
                                       PooledProjectile* projectile = self.get();
                                       if (!projectile || !projectile->Owns(spawn)) return;
                                       // A target gone meanwhile is hit by nothing.
                                       if (IBulletInteract* target = next.get()) {
                                           kelvaro::ExtTask::NoWait(projectile->Interact(*target));
                                       }
                                   });
    co_await move.asTask();
    // True says that the hop ran and the copy is still out, not that the hit counted: Interact was
    // started without being awaited.
    co_return Owns(spawn);
}

}  // namespace hexring
