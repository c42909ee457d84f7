#pragma once

#include <tuple>

#include "engine/scene/component_of.h"
#include "engine/tasks/task.h"
#include "game/run/combat/pooled_projectile.h"

namespace hexring {

// The ice shard on a pooled template: it spins as it flies, pierces as many targets as the order
// allows and hops like the basic projectile, and goes back to the pool after its last permitted hit
// or once it has flown three times its range.
class IceShardBulletController : public engine::ComponentOf<IceShardBulletController, PooledProjectile> {
public:
    static constexpr float RangeFactor = 3.0f;
    static constexpr float SpinDegreesPerSecond = 360.0f;

    static constexpr auto fields() { return std::tuple<>(); }

    // Shards started so far in this process; its parity picks the next one's spin.
    static int CloneID() { return _cloneID; }

    void Init(const BulletArgs& args, const SpellOrder& spellOrder, float powerMultiplier) override;
    // The target hit last is refused: the same target is not hit twice in a row.
    engine::Task<bool> Interact(IBulletInteract& target) override;
    using PooledProjectile::TryRicochetAffect;

    int InteractedCount() const { return _interactedCount; }
    float RotationSpeed() const { return _rotationSpeed; }

protected:
    void update() override;
    bool TakesContact() const override { return _spellOrder && _interactedCount <= _spellOrder->pierceCount; }
    engine::Task<> Contact(InterfaceRef<IBulletInteract> target) override;
    void OnReturn() override { _interactedCount = 0; }

private:
    int _interactedCount = 0;
    float _rotationSpeed = SpinDegreesPerSecond;
    static inline int _cloneID = 0;
};

}  // namespace hexring
