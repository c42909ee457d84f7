#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "game/foundation/fx/sound_type.h"
#include "game/foundation/spells/elements.h"
#include "game/foundation/spells/spell_order.h"
#include "game/foundation/stats/bullet_args.h"
#include "game/run/combat/i_bullet.h"
#include "game/run/combat/i_bullet_interact.h"
#include "game/run/combat/pool_lease.h"
#include "game/run/player/interface_ref.h"

namespace hexring {

// What the projectiles that fly from the pool share: the start with their own power and order
// copy, the lease on their spawn, the last target they tried, and the ricochet.
//
// A pooled copy is lent out again as soon as it is back, so every flow remembers the spawn it
// started on and, once that spawn is over, leaves the copy alone.
class PooledProjectile : public engine::Component, public IBullet {
public:
    static constexpr float RicochetPowerFactor = 0.3f;
    static constexpr float RicochetHeight = 1.5f;
    static constexpr float RicochetSeconds = 0.2f;
    // Targets a ricochet looks for sit on this layer.
    static constexpr int TargetLayerMask = 1 << 6;

    // The throw sound of an element; a value without one throws std::out_of_range.
    static SoundType ThrowSound(Elements element);

    // The throw sound of the order's element.
    void PlaySound();
    // Hits `target`; true when the hit counted.
    virtual engine::Task<bool> Interact(IBulletInteract& target) = 0;
    // Back to the pool at once.
    void Destroy();

    void onTriggerEnter(engine::Collider& other) override;

    const BulletArgs& Args() const { return bulletArgs; }
    // The projectile's own copy of the order it was fired with; null before its first start.
    const SpellOrder* Order() const { return _spellOrder.get(); }
    bool IsActive() const { return _active; }
    bool IsInit() const { return _init; }
    IBulletInteract* LastInteracted() const { return _lastInteractedInteractable.get(); }

protected:
    // Whether a contact now starts a hit.
    virtual bool TakesContact() const { return true; }
    virtual engine::Task<> Contact(InterfaceRef<IBulletInteract> target) = 0;
    virtual SoundType Sound(Elements element) const { return ThrowSound(element); }
    // What a return to the pool resets besides the flight.
    virtual void OnReturn() {}

    // Power from the pure stats and the fired order, times the multiplier; flying from here.
    void Start(const BulletArgs& args, const SpellOrder& spellOrder, float powerMultiplier);
    // Hops to the nearest target ahead within range, other than `except`, and hits it there.
    engine::Task<bool> TryRicochetAffect(IBulletInteract* except);

    // Hops on while the order has ricochets and a hop finds a target; false once the spawn is over.
    engine::Task<bool> Ricochets(std::uint64_t spawn);

    std::uint64_t Spawn() const { return _lease.Spawn(); }
    bool Owns(std::uint64_t spawn) const;
    void ReturnToPool(std::uint64_t spawn);
    // Moves on at `speed`, or goes back once it has flown `range` from its start (whichever way it
    // flies); false when it went back.
    bool FlyWithin(float range, float speed);
    // Asks `target` to take the hit, noting it (and where it stood) first; on a hit that counted,
    // the medium-impact haptic and the "Hit" effect. A late answer for a spawn that is over
    // (the copy may fly again as another) counts as no hit.
    engine::Task<bool> Ask(IBulletInteract& target);
    void ForgetTarget();

    engine::Vector3 _initPos;
    bool _active = false;
    BulletArgs bulletArgs;
    std::shared_ptr<SpellOrder> _spellOrder;
    bool _init = false;
    InterfaceRef<IBulletInteract> _lastInteractedInteractable;

private:
    // Where along the course the last target stood; it bounds where ricochets may go.
    float LastInteractedZ();

    float _lastInteractedZ = 0.0f;
    PoolLease _lease;
};

}  // namespace hexring
