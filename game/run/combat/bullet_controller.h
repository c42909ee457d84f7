#pragma once

#include <tuple>

#include "engine/scene/component_of.h"
#include "engine/tasks/task.h"
#include "game/run/combat/pooled_projectile.h"

namespace hexring {

// The basic projectile on a pooled template: flies straight ahead, stops at the first target that
// takes the hit, may hop on to further targets, and goes back to the pool once it has flown 1.7
// times its range.
class BulletController : public engine::ComponentOf<BulletController, PooledProjectile> {
public:
    static constexpr float RangeFactor = 1.7f;

    static constexpr auto fields() { return std::tuple<>(); }

    void Init(const BulletArgs& args, const SpellOrder& spellOrder, float powerMultiplier) override;
    // After a hit that counted the projectile stops.
    engine::Task<bool> Interact(IBulletInteract& target) override;
    using PooledProjectile::TryRicochetAffect;

    float PowerMultiplier() const { return _powerMultiplier; }
    bool IsInteracted() const { return _interacted; }

protected:
    void update() override;
    bool TakesContact() const override { return !_interacted; }
    engine::Task<> Contact(InterfaceRef<IBulletInteract> target) override;
    void OnReturn() override { _interacted = false; }

private:
    bool _interacted = false;
    float _speedMultiplier = 1.0f;
    float _powerMultiplier = 1.0f;
};

}  // namespace hexring
