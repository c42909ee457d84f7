/*
 * Flies a pooled projectile in one jump, strikes what is around its landing point and may spawn
 * follow-up meteors there. Init copies stats and order, reads the tables by generation and ends in
 * Throw; the finished jump starts Land, which hits, splits, waits and gives the copy back.
 * CreatePart passes this meteor's power and order to the part's Init, so a part runs the same path
 * one generation higher. Generation, clone flag and jump height must be set before Init, and the
 * lease taken there decides whether a late callback may still touch the copy.
 */
#include "game/run/combat/meteor_controller.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/e_helper.h"
#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_types.h"
#include "engine/services/haptic_type.h"
#include "engine/signals/delegate.h"
#include "engine/tween/tweens.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/fx/haptic_manager.h"
#include "game/foundation/fx/sound_manager.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/run/bosses/boss_controller_base.h"
#include "game/run/combat/factory_prefabs_so.h"
#include "game/run/combat/i_bullet_interact.h"
#include "game/run/combat/item_factory.h"
#include "game/run/course/boss_layer.h"
#include "game/run/states/input_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<MeteorController> componentType("MeteorController");

using StateHandler = engine::Delegate<void(StateEnum, StateEnum)>;

constexpr int FreshRecursiveCount = 2;
constexpr float FreshJumpHeight = 6.0f;
constexpr float FreshForwardDistance = 5.0f;
// What a generation takes when its remote table is empty.
constexpr float FallbackDamage = 1.0f;
constexpr float FallbackRadius = 1.0f;

// The generation's entry, the last one past the end; an empty table is logged and gives `fallback`.
float entryOf(const std::vector<float>& table, int generation, float fallback, const char* name) {
    // Must come before the clamp: an empty table would make the upper bound -1, below the lower
    // bound 0, which std::clamp does not allow. With three entries, generation 1 reads index 1 and
    // generation 5 reads index 2.
    if (table.empty()) {
        engine::Log::error(std::string("The meteor table ") + name + " is empty; " + std::to_string(fallback) +
                           " stands in");
        return fallback;
    }
    return table[static_cast<std::size_t>(std::clamp(generation, 0, static_cast<int>(table.size()) - 1))];
}

bool inBossState() {
    const InputManager* input = InputManager::Instance();
    return input && input->CurrentStateEnum() == StateEnum::BossState;
}

// A part is spawned only from a template that is a meteor, so no copy is left out unstarted.
engine::Template* meteorTemplate(Elements element) {
    const FactoryPrefabsSO* table = ScriptableObjectManager::FactoryPrefabs();
    const ElementPrefabPair* row = table ? FactoryPrefabsSO::FindRow(table->elementEvolvedPrefabPairs, element) : nullptr;
    engine::Template* prefab = row ? row->prefab.get() : nullptr;
    if (!prefab || !FactoryPrefabsSO::Carries<MeteorController>(*prefab)) {
        engine::Log::error("The evolved template of " + EnumText(element) +
                           " is no meteor; the meteor does not split");
        return nullptr;
    }
    return prefab;
}

}  // namespace

void MeteorController::awake() {
    // Nothing between here and onDestroy drops this subscription, so a state change can set the
    // boss flag outside a flight; Init clears it again.
    GameSignals::stateChange.add(StateHandler::bind<&MeteorController::StateChange>(*this));
    SplitSetup();
}

void MeteorController::onDestroy() {
    GameSignals::stateChange.remove(StateHandler::bind<&MeteorController::StateChange>(*this));
}

void MeteorController::SplitSetup() {
    if (splitMode != SplitMode::Single && splitMode != SplitMode::DoubleRecursive) return;
    // The mode's numeric value doubles as the number of parts. A mode outside these two leaves
    // both counts as they are.
    splitCount = static_cast<int>(splitMode);
    recursiveCount = FreshRecursiveCount;
}

engine::GameObject* MeteorController::BossTarget() {
    BossLayer* layer = BossSignals::GetBossLayer();
    BossControllerBase* boss = layer ? layer->boss.get() : nullptr;
    if (!boss) return nullptr;
    if (engine::GameObject* turning = boss->rotationObject.get()) return turning;
    return &boss->gameObject();
}

void MeteorController::StateChange(StateEnum, StateEnum newState) {
    // Leaving the boss state does not clear the flag; the next Init does. A change during a flight
    // does not bend the running jump either, because Throw has already fixed its target.
    if (newState != StateEnum::BossState) return;
    _isInBossLayer = true;
    _currentBoss = BossTarget();
}

void MeteorController::Init(const BulletArgs& args, const SpellOrder& spellOrder, float powerMultiplier) {
    // Taken first, because Throw at the end of Init stores this spawn in the jump's callback.
    _lease.Take(gameObject());
    _interacted = false;
    _isInBossLayer = false;
    _currentBoss.reset();
    if (!_spellOrder) _spellOrder = std::make_shared<SpellOrder>();
    _spellOrder->Clone(spellOrder);
    _bulletArgs.fireRange = args.fireRange;
    _bulletArgs.fireRate = args.fireRate;
    _bulletArgs.power = args.power;
    if (!_bulletArgs.transform) _bulletArgs.transform = gameObject();

    MeteorLikeSpellProperties tables;
    if (const MeteorLikeSpellsRC* config = meteorLikeSpellsRc.get()) {
        tables = config->RemoteProperties();
    } else {
        engine::Log::error(gameObject().name() + " has no meteor tables");
    }
    const float distance = entryOf(tables.distancePerBullet, _bulletId, FreshForwardDistance, "distancePerBullet");
    const float damage = entryOf(tables.damageMultiplierPerBullet, _bulletId, FallbackDamage, "damageMultiplierPerBullet");
    const float r = entryOf(tables.radiusMultiplierPerBullet, _bulletId, FallbackRadius, "radiusMultiplierPerBullet");

    // Only the order's share takes the shot's multiplier.
    _bulletArgs.power = _isClone ? damage * args.power : args.power + damage * spellOrder.power() * powerMultiplier;
    forwardDistance = distance;
    radius = r;
    // A meteor thrown during the boss fight gets no state change of its own, so the current state
    // is asked and the handler run by hand. This has to precede Throw, which picks its target from
    // the result.
    if (inBossState()) StateChange(StateEnum::None, StateEnum::BossState);
    Throw();
}

void MeteorController::Throw() {
    engine::Transform& t = transform();
    const engine::GameObject* boss = _isInBossLayer ? _currentBoss.get() : nullptr;
    // Without a boss to aim at it lands ahead, as on the course.
    engine::Vector3 target = boss ? boss->transform().position() : t.position() + t.forward() * forwardDistance;
    // Landing is on the ground plane whatever the start height: from (0, 1.5, 10) facing along z
    // with a distance of 5, the target is (0, 0, 15).
    target.y = 0.0f;
    _targetPosition = target;
    if (engine::ParticleSystem* effect = trail.get()) effect->play();
    const std::uint64_t spawn = _lease.Spawn();
    const engine::Ref<MeteorController> self(*this);
    engine::Tweens::jump(gameObject(), target, JumpHeight, 1, JumpSeconds)
        .setEase(engine::Ease::Linear)
        .setTarget(gameObject())
        .onComplete([self, spawn] {
            MeteorController* meteor = self.get();
            // The object may be gone, or back in the pool and out on another spawn, when the jump
            // completes; either way the landing is dropped.
            if (meteor && PoolLease::Holds(meteor->gameObject(), spawn, true)) kelvaro::ExtTask::NoWait(meteor->Land(spawn));
        });
}

engine::Task<> MeteorController::Land(std::uint64_t spawn) {
    // This meteor's power is already worked out, so the flag can go. Left set, it would make the
    // copy's next Init use the part formula for a freshly fired meteor.
    _isClone = false;
    HitEnemies();
    HitParticles();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SoundType::MeteorExplosion, 0, true);
    if (HapticManager* haptics = HapticManager::Instance()) haptics->Haptic(engine::HapticType::MediumImpact);
    try {
        CreateSplitParts();
    } catch (const std::exception& failure) {
        // Bad editor data costs the split, not the meteor's way back to the pool.
        engine::Log::error(gameObject().name() + " does not split: " + failure.what());
    }
    // Cleared after the split, since CreatePart derives the parts' generation from it, and before
    // the copy can be lent out again.
    _bulletId = 0;
    co_await kelvaro::ExtTask::WaitSeconds(LingerSeconds);
    // The copy may have been returned and lent out during the wait. Return checks this too, but
    // ResetArgs would by then have overwritten the new spawn's distance, height and counts.
    if (!PoolLease::Holds(gameObject(), spawn, true)) co_return;
    ResetArgs();
    PoolLease::Return(gameObject(), spawn);
}

void MeteorController::HitEnemies() {
    engine::Vector3 from = transform().position();
    from.y = 0.0f;
    // The sphere starts on the ground below the meteor, with the radius Init took from the table,
    // and the mask limits the sweep to the target layer.
    for (const auto& hit : kelvaro::EHelper::GetRaycastHitsWithSphereCast(from, radius, LandingSweep, TargetLayerMask)) {
        engine::Collider* collider = hit.collider.get();
        if (!collider || !collider->hasGameObject()) continue;
        // The answers are the targets' own business.
        if (auto* target = collider->gameObject().getComponent<IBulletInteract>()) {
            kelvaro::ExtTask::NoWait(target->InteractWithBullet(_bulletArgs));
        }
    }
}

void MeteorController::HitParticles() {
    if (engine::ParticleSystem* effect = trail.get()) effect->stop();
    if (engine::ParticleSystem* effect = impact.get()) effect->play();
}

void MeteorController::CreateSplitParts() {
    switch (splitMode) {
        case SplitMode::None:
            return;
        case SplitMode::Single:
            if (recursiveCount > 0) CreatePart(0);
            return;
        case SplitMode::DoubleRecursive:
            if (recursiveCount <= 0) return;
            for (int i = 0; i < splitCount; ++i) {
                // The part is already flying here, which is early enough because splitCount is not
                // read until it lands. With 1 it continues as a single meteor instead of fanning
                // out again. From a fresh recursiveCount of 2 the parts get 1 and their own parts
                // 0, which ends the chain.
                if (MeteorController* part = CreatePart(i)) part->splitCount = 1;
            }
            return;
    }
    // Reached by a value outside the enum's cases; Land catches it and logs it, and the meteor
    // still returns to the pool.
    throw std::out_of_range("splitMode: " + std::to_string(static_cast<int>(splitMode)));
}

MeteorController* MeteorController::CreatePart(int i) {
    float yaw = 0.0f;
    // Spreads the parts evenly from -45 to 45 degrees: two parts get -45 and 45, three get -45, 0
    // and 45. The yaw is absolute and not added to this meteor's heading, so a lone part flies at
    // 0. The check for two or more also keeps the divisor from being zero.
    if (splitCount >= 2) yaw = -45.0f + 90.0f * std::clamp(static_cast<float>(i) / static_cast<float>(splitCount - 1), 0.0f, 1.0f);
    const Elements element = _spellOrder ? _spellOrder->elementType : Elements::None;
    if (!meteorTemplate(element)) return nullptr;
    engine::GameObject* copy =
        ItemFactory::GetElementEvolvedProjectile(element, transform().position(), engine::Quaternion::euler(0.0f, yaw, 0.0f));
    MeteorController* part = copy ? copy->getComponent<MeteorController>() : nullptr;
    if (!part) return nullptr;
    // These four go in before Init, which reads the flag and the generation for the power and
    // starts the jump at this height.
    part->JumpHeight = PartJumpHeight;
    part->_isClone = true;
    part->recursiveCount = recursiveCount - 1;
    part->_bulletId = _bulletId + 1;
    // The multiplier has no effect on a part, whose power formula leaves it out.
    part->Init(_bulletArgs, *_spellOrder, 1.0f);
    return part;
}

void MeteorController::ResetArgs() {
    // Undoes the splitCount of 1 and the lowered recursiveCount a part was given, so the copy can
    // next serve as a first meteor. The radius needs no reset because Init overwrites it.
    SplitSetup();
    forwardDistance = FreshForwardDistance;
    JumpHeight = FreshJumpHeight;
}

}  // namespace hexring
