#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_of.h"
#include "engine/tasks/task.h"
#include "game/foundation/fx/sound_type.h"
#include "game/foundation/spells/elements.h"
#include "game/foundation/spells/spell_order.h"
#include "game/foundation/stats/bullet_args.h"
#include "game/run/combat/i_bullet.h"
#include "game/run/combat/i_bullet_interact.h"
#include "game/run/player/interface_ref.h"

namespace hexring {

// The basic projectile on a pooled template: flies straight ahead, stops at the first target that
// takes the hit, may hop on to further targets, and goes back to the pool once it has flown 1.7
// times its range.
//
// A pooled copy is lent out again as soon as it is back, so every flow remembers the spawn it
// started on and, once that spawn is over, leaves the copy alone.
class BulletController : public engine::ComponentOf<BulletController>, public IBullet {
public:
    static constexpr float RangeFactor = 1.7f;
    static constexpr float RicochetPowerFactor = 0.3f;
    static constexpr float RicochetHeight = 1.5f;
    static constexpr float RicochetSeconds = 0.2f;
    // Targets a ricochet looks for sit on this layer.
    static constexpr int TargetLayerMask = 1 << 6;

    static constexpr auto fields() { return std::tuple<>(); }

    // The throw sound of an element; a value without one throws std::out_of_range.
    static SoundType ThrowSound(Elements element);

    void Init(const BulletArgs& args, const SpellOrder& spellOrder, float powerMultiplier) override;
    void PlaySound();
    // Hits `target`; true when the hit counted, after which the projectile stops.
    engine::Task<bool> Interact(IBulletInteract& target);
    // Hops to the nearest target ahead within range, other than `except`, and hits it there.
    engine::Task<bool> TryRicochetAffect(IBulletInteract* except);
    // Back to the pool at once.
    void Destroy();

    void onTriggerEnter(engine::Collider& other) override;

    const BulletArgs& Args() const { return bulletArgs; }
    // The projectile's own copy of the order it was fired with; null before its first start.
    const SpellOrder* Order() const { return _spellOrder.get(); }
    float PowerMultiplier() const { return _powerMultiplier; }
    bool IsActive() const { return _active; }
    bool IsInteracted() const { return _interacted; }
    bool IsInit() const { return _init; }
    IBulletInteract* LastInteracted() const { return _lastInteractedInteractable.get(); }

protected:
    void update() override;

private:
    engine::Task<> Contact(InterfaceRef<IBulletInteract> target);
    // Still out on the spawn numbered `generation` (0: a copy that never came from the pool).
    bool Owns(std::uint64_t generation) const;
    void ReturnToPool(std::uint64_t generation);
    // Where along the course the last target stood; it bounds where ricochets may go.
    float LastInteractedZ();

    engine::Vector3 _initPos;
    bool _active = false;
    bool _interacted = false;
    BulletArgs bulletArgs;
    std::shared_ptr<SpellOrder> _spellOrder;
    float _speedMultiplier = 1.0f;
    bool _init = false;
    float _powerMultiplier = 1.0f;
    InterfaceRef<IBulletInteract> _lastInteractedInteractable;
    float _lastInteractedZ = 0.0f;
    std::uint64_t _generation = 0;
};

}  // namespace hexring
