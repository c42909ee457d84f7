#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/data/asset_ref.h"
#include "engine/data/json_field.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/rendering/particle_system.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "game/foundation/config/assets/meteor_like_spells_rc.h"
#include "game/foundation/signals/state_enum.h"
#include "game/foundation/spells/spell_order.h"
#include "game/foundation/stats/bullet_args.h"
#include "game/run/combat/i_bullet.h"
#include "game/run/combat/pool_lease.h"
#include "game/run/combat/split_mode.h"

namespace hexring {

// A projectile that jumps in an arc to a point ahead (onto the boss in a boss fight), hits
// everything around where it lands, and may split into smaller meteors that jump on from there.
// How far each generation jumps, how hard it hits and how wide comes from the remote tables.
class MeteorController : public engine::ComponentOf<MeteorController>, public IBullet {
public:
    static constexpr float JumpSeconds = 0.5f;
    static constexpr float PartJumpHeight = 4.0f;
    // How far the landing's sphere sweeps ahead along the course.
    static constexpr float LandingSweep = 6.0f;
    static constexpr float LingerSeconds = 2.0f;
    static constexpr int TargetLayerMask = 1 << 6;

    engine::Ref<engine::ParticleSystem> impact;
    engine::Ref<engine::ParticleSystem> trail;
    float radius = 0.0f;
    engine::AssetRef<MeteorLikeSpellsRC> meteorLikeSpellsRc;
    SplitMode splitMode = SplitMode::None;
    int splitCount = 3;
    int recursiveCount = 2;
    float JumpHeight = 6.0f;
    float forwardDistance = 5.0f;

    static constexpr auto fields() {
        using M = MeteorController;
        return std::make_tuple(engine::field("impact", &M::impact), engine::field("trail", &M::trail),
                               engine::field("meteorLikeSpellsRc", &M::meteorLikeSpellsRc),
                               engine::field("splitMode", &M::splitMode));
    }

    void Init(const BulletArgs& args, const SpellOrder& spellOrder, float powerMultiplier) override;
    void StateChange(StateEnum oldState, StateEnum newState);
    void Throw();
    // A split mode without a value throws std::out_of_range.
    void CreateSplitParts();
    // Null when the element's evolved template is no meteor.
    MeteorController* CreatePart(int i);
    void HitEnemies();
    void HitParticles();

    const BulletArgs& Args() const { return _bulletArgs; }
    int BulletId() const { return _bulletId; }
    bool IsClone() const { return _isClone; }
    bool IsInBossLayer() const { return _isInBossLayer; }
    engine::Vector3 TargetPosition() const { return _targetPosition; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Task<> Land(std::uint64_t spawn);
    void SplitSetup();
    void ResetArgs();
    // What a boss fight aims at: the boss's turning part, or the boss itself; null without a boss.
    static engine::GameObject* BossTarget();

    BulletArgs _bulletArgs;
    bool _isClone = false;
    int _bulletId = 0;
    engine::Vector3 _targetPosition;
    bool _interacted = false;
    bool _isInBossLayer = false;
    engine::Ref<engine::GameObject> _currentBoss;
    std::shared_ptr<SpellOrder> _spellOrder;
    PoolLease _lease;
};

}  // namespace hexring
