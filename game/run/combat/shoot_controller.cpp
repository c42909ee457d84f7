/*
 * Turns the cast animation's events into projectiles and keeps the shooter's stats, selected order
 * and active flag, which player and spell signals feed. PreviewBullet grows a copy of the
 * projectile at the muzzle; ThrowBullet then fires the order through ThrowCast, clears the preview
 * and reports the cast. A new wand stops the shooting for a moment and starts it again if the game
 * is still in a shooting state. A clone follows the same signals with its own stats but leaves the
 * shared announcements and the spawn point to the original.
 */
#include "game/run/combat/shoot_controller.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "engine/tween/tweens.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/fx/particle_manager.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_affector_ice_shard_so.h"
#include "game/foundation/stats/boundaries_data.h"
#include "game/foundation/stats/float_effect.h"
#include "game/run/combat/hand_model.h"
#include "game/run/combat/hexring_controller.h"
#include "game/run/combat/item_factory.h"
#include "game/run/states/input_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<ShootController> componentType("ShootController");

using BoolHandler = engine::Delegate<void(bool)>;
using IntHandler = engine::Delegate<void(int)>;
using FloatHandler = engine::Delegate<void(float)>;
using HandHandler = engine::Delegate<void(HandModel&)>;
using OrderHandler = engine::Delegate<void(SpellOrder&)>;
using GainHandler = engine::Delegate<void(GateType, float)>;
using StatProvider = engine::Delegate<float(GateType)>;
using PointProvider = engine::Delegate<engine::Vector3()>;

// Both waits run one after the other, so shooting is off for 0.4 seconds during a wand swap.
constexpr float WandSpawnToReveal = 0.15f;
constexpr float WandRevealToShooting = 0.25f;
// Both spreads are measured from the middle: shots range from -0.8 to 0.8 in position, or from -7
// to 7 degrees.
constexpr float PatternSpread = 0.8f;
constexpr float PatternYaw = 7.0f;
constexpr float IceShardLift = 0.5f;
constexpr float PreviewGrowSeconds = 0.3f;

const SpellAffectorIceShardSo* firstIceShard(const SpellOrder& order) {
    if (!order.affectors) return nullptr;
    for (const auto& slot : *order.affectors) {
        // An empty slot gives a null cast and is passed over; with several ice shard affectors the
        // first one counts.
        if (const auto* shard = dynamic_cast<const SpellAffectorIceShardSo*>(slot.get())) return shard;
    }
    return nullptr;
}

// The state the game is in now; None while no state machine runs.
StateEnum currentState() {
    const InputManager* input = InputManager::Instance();
    return input ? input->CurrentStateEnum() : StateEnum::None;
}

bool shootingState(StateEnum state) {
    return state == StateEnum::RunState || state == StateEnum::FinishState || state == StateEnum::BossState;
}

}  // namespace

void ShootController::awake() {
    // The effects are shared, so a clone neither resets them nor listens to them.
    if (!isClone) {
        for (const auto& lookup : {PlayerSignals::GetFireRateEffect(), PlayerSignals::GetPowerEffect()}) {
            FloatEffect* modifier = lookup();
            if (!modifier) continue;
            // Reset before subscribing, so the reset does not come back through OnModifierChanged.
            modifier->ResetEffect();
            modifier->OnModify.add(FloatHandler::bind<&ShootController::OnModifierChanged>(*this));
            // Remembered so that onDestroy unsubscribes from these same effects without looking
            // them up again.
            _modifiers.emplace_back(*modifier);
        }
    }
    PlayerSignals::UnlockNewHand.add(IntHandler::bind<&ShootController::UnlockNewHand>(*this));
    PlayerSignals::OnUnlockedNewHand.add(HandHandler::bind<&ShootController::OnUnlockedNewHand>(*this));
    SpellSignals::SelectSpellOrder.add(OrderHandler::bind<&ShootController::SelectSpellOrder>(*this));
    PlayerSignals::GetBulletArgs.add(StatProvider::bind<&ShootController::GetBulletArgs>(*this));
}

void ShootController::start() {
    // A single shooter answers for the spawn point, so a clone stays out of it.
    if (!isClone) PlayerSignals::GetBulletSpawnPoint.add(PointProvider::bind<&ShootController::GetBulletSpawnPoint>(*this));
    AnnounceBulletArgs();
    PlayerSignals::SetShootingActive.add(BoolHandler::bind<&ShootController::SetShootingActive>(*this));
    PlayerSignals::AddBulletArgs.add(GainHandler::bind<&ShootController::AddBulletArgs>(*this));
}

void ShootController::onDestroy() {
    for (const auto& modifier : _modifiers) {
        if (FloatEffect* m = modifier.get()) m->OnModify.remove(FloatHandler::bind<&ShootController::OnModifierChanged>(*this));
    }
    PlayerSignals::UnlockNewHand.remove(IntHandler::bind<&ShootController::UnlockNewHand>(*this));
    PlayerSignals::OnUnlockedNewHand.remove(HandHandler::bind<&ShootController::OnUnlockedNewHand>(*this));
    SpellSignals::SelectSpellOrder.remove(OrderHandler::bind<&ShootController::SelectSpellOrder>(*this));
    PlayerSignals::GetBulletArgs.remove(StatProvider::bind<&ShootController::GetBulletArgs>(*this));
    // Runs for a clone too, which has no such subscription to find.
    PlayerSignals::GetBulletSpawnPoint.remove(PointProvider::bind<&ShootController::GetBulletSpawnPoint>(*this));
    PlayerSignals::SetShootingActive.remove(BoolHandler::bind<&ShootController::SetShootingActive>(*this));
    PlayerSignals::AddBulletArgs.remove(GainHandler::bind<&ShootController::AddBulletArgs>(*this));
}

// The new modifier value is ignored and the stored stats stay as they are; the raise tells
// listeners that a modifier has changed.
void ShootController::OnModifierChanged(float) { AnnounceBulletArgs(); }

void ShootController::AnnounceBulletArgs() {
    if (!PlayerSignals::OnChangedBulletArgs.empty()) PlayerSignals::OnChangedBulletArgs.raise(bulletArgs);
}

void ShootController::SetShootingActive(bool active) {
    _isActive = active;
    // Original and clone both receive the switch, but one announcement is enough, so the clone
    // just sets its flag.
    if (!isClone) PlayerSignals::OnChangedShootingActive.raise(active);
}

void ShootController::AddBulletArgs(GateType gateType, float value) {
    // The gain goes into the raw stat, scaled by that gate's multiplier: a value of 4 with
    // multiplier 0.5 adds 2. Without bounds nothing is added and no change is raised.
    float* stat = nullptr;
    switch (gateType) {
        case GateType::FireRate: stat = &bulletArgs.fireRate; break;
        case GateType::Power: stat = &bulletArgs.power; break;
        case GateType::FireRange: stat = &bulletArgs.fireRange; break;
    }
    if (!stat) throw std::out_of_range("gateType");
    const BoundariesData* bounds = ScriptableObjectManager::BoundariesData();
    if (!bounds) {
        engine::Log::error("No stat bounds to scale the gain of " + EnumText(gateType) + " by");
        return;
    }
    *stat += bounds->GetBoundariesByGateType(gateType).multiplier * value;
    PlayerSignals::OnChangedBulletArgs.raise(bulletArgs);
}

float ShootController::GetBulletArgs(GateType gateType) {
    switch (gateType) {
        // Callers get the calculated figure here, not the raw stat that AddBulletArgs raises.
        case GateType::FireRate: return BulletArgs::FireRateCalculation(bulletArgs.fireRate);
        case GateType::Power: return BulletArgs::PowerCalculation(bulletArgs.power);
        case GateType::FireRange: return bulletArgs.FireRange();
    }
    throw std::out_of_range("gateType");
}

engine::Vector3 ShootController::GetBulletSpawnPoint() {
    const engine::GameObject* point = spawnPoint.get();
    return (point ? point->transform() : transform()).position();
}

void ShootController::SelectSpellOrder(SpellOrder& order) {
    // Takes a share in the loadout's own order, so later changes to that order show in the next
    // cast. An order no shared_ptr owns gives null here, and the copy made below does not follow
    // later changes.
    selectedSpellOrder = order.weak_from_this().lock();
    if (selectedSpellOrder) return;
    // The ring selects the loadout's own orders; anything else is kept as a copy.
    engine::Log::error("The selected spell order belongs to no loadout; the shooter keeps a copy of it");
    selectedSpellOrder = std::make_shared<SpellOrder>();
    selectedSpellOrder->Clone(order);
}

void ShootController::OnUnlockedNewHand(HandModel& hand) {
    // A hand for the other shooter is left to that shooter.
    if (hand.isCloneHand != isClone) return;
    engine::GameObject* point = spawnPoint.get();
    if (const engine::GameObject* handPoint = hand.handSpawnPoint.get(); point && handPoint) {
        // The spawn point takes the hand's position once and is not attached to it, unlike the
        // muzzle, which becomes a child of the hand and moves with it.
        point->transform().setPosition(handPoint->transform().position());
    }
    engine::GameObject* muzzle = muzzleRef.get();
    if (engine::GameObject* handMuzzle = hand.handMuzzlePoint.get(); muzzle && handMuzzle) {
        muzzle->setParent(handMuzzle);
        // Has to follow setParent: the zero offset is meant relative to the new parent.
        muzzle->transform().setLocalPosition(engine::Vector3::zero());
    }
}

void ShootController::UnlockNewHand(int) { kelvaro::ExtTask::NoWait(WandSwap()); }

engine::Task<> ShootController::WandSwap() {
    // Raised as a signal rather than set here, so that the subscribed shooters stop together.
    PlayerSignals::SetShootingActive.raise(false);
    // ThrowBullet returns early while shooting is off and would not clear the preview, so it would
    // hang at the muzzle through the swap.
    DespawnPreview();
    ParticleManager* particles = ParticleManager::Instance();
    if (particles && particleSpawnPoint) {
        particles->PlayParticle("wand-spawn", particleSpawnPoint->transform().position(), engine::Quaternion::identity(),
                                particleSpawnPoint.get(), {}, true);
    }
    co_await kelvaro::ExtTask::WaitSeconds(WandSpawnToReveal);
    // Fetched again because the manager may have changed or gone during the wait.
    particles = ParticleManager::Instance();
    if (particles && muzzleRef) {
        particles->PlayParticle("wand-reveal", muzzleRef->transform().position(), engine::Quaternion::identity(),
                                muzzleRef.get());
    }
    co_await kelvaro::ExtTask::WaitSeconds(WandRevealToShooting);
    // A wand gained in the menu (an upgrade, a scroll landing after the level end) must not start
    // the shooting there.
    if (shootingState(currentState())) PlayerSignals::SetShootingActive.raise(true);
}

void ShootController::PreviewBullet() {
    if (!_previewProjectileStack) _previewProjectileStack.emplace();
    // Goes out before the selection is read, so a listener that selects an order in response
    // decides which projectile is previewed.
    SpellSignals::PreviewBullet.raise();
    if (!selectedSpellOrder) return;
    engine::GameObject* muzzle = muzzleRef.get();
    // Without a muzzle the preview appears at the shooter itself and stays unparented.
    const engine::Transform& at = muzzle ? muzzle->transform() : transform();
    engine::GameObject* preview = nullptr;
    try {
        preview = ItemFactory::GetElementProjectile(selectedSpellOrder->elementType, at.position(), at.rotation());
    } catch (const std::exception& e) {
        engine::Log::error(std::string("No preview for the cast: ") + e.what());
        return;
    }
    if (!preview) return;
    if (muzzle) preview->setParent(muzzle);
    // Read after parenting, since the local scale is relative to the parent, and before it is
    // zeroed, since the tween grows back to it.
    const engine::Vector3 ownScale = preview->transform().localScale();
    preview->transform().setLocalScale(engine::Vector3::zero());
    // The duration shrinks as the ring speeds up: at a time scale of 2 the preview grows in 0.15
    // seconds. Naming the preview as target lets DespawnPreview stop the growth.
    engine::Tweens::scale(*preview, ownScale, PreviewGrowSeconds / HexringController::TimeScale()).setTarget(*preview);
    _previewProjectileStack->emplace_back(*preview);
}

void ShootController::ThrowBullet() {
    // An idle shooter or one without an order skips the whole cast, so OnThrewBullet is not raised
    // either.
    if (!_isActive || !selectedSpellOrder) return;
    // The cast ends whatever a throw does: the ring turns and the preview goes.
    try {
        ThrowCast(*selectedSpellOrder);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("A cast could not be thrown: ") + e.what());
    }
    DespawnPreview();
    // Original and clone may both throw on a cast; the original alone reports it, so listeners
    // count it once.
    if (!isClone) SpellSignals::OnThrewBullet.raise();
}

// Fires bulletCount shots in one go, and none for a count of 0. An exception ends the loop, but
// shots already thrown stay out.
void ShootController::ThrowCast(const SpellOrder& order) {
    const int count = order.bulletCount;
    const engine::Transform& from = spawnPoint ? spawnPoint->transform() : transform();
    const SpellAffectorIceShardSo* iceShard = firstIceShard(order);
    const SpellAffectorDataBaseSo* iceShardBase = iceShard ? iceShard->GetBaseAffector() : nullptr;
    const bool iceShardEvolved = iceShardBase && iceShardBase->IsEvolved();
    for (int i = 0; i < count; ++i) {
        engine::Vector3 position = from.position();
        engine::Vector3 angles = from.rotation().eulerAngles();
        // A lone shot ignores the pattern; this also keeps remap from working on the empty range 0
        // to 0.
        if (count != 1) {
            const auto spread = [&](float extent) {
                return engine::Mathf::remap(static_cast<float>(i), 0.0f, static_cast<float>(count - 1), -extent, extent);
            };
            switch (order.shotPatternType) {
                // Shifts along the world's x axis, whichever way the shooter faces: three shots
                // sit at -0.8, 0 and 0.8, two at -0.8 and 0.8.
                case ShotPatternType::Dual: position.x += spread(PatternSpread); break;
                case ShotPatternType::Diagonal:
                    // The yaw fans out around the shooter's own heading, replacing the spawn
                    // point's, while the other two angles stay the spawn point's. Three shots get
                    // -7, 0 and 7 degrees from that heading.
                    angles.y = spread(PatternYaw) + transform().rotation().eulerAngles().y;
                    break;
                case ShotPatternType::None: break;
                default: throw std::out_of_range("shotPatternType");
            }
        }
        // Starts at 1 for each shot, so the factors do not pile up over the loop. If the double
        // hand gives 0.6 and the clone factor were 0.5, every shot of a multi-shot cast would
        // carry 0.3.
        float multiplier = 1.0f;
        if (PlayerSignals::IsDoubleHandActive()) {
            const DoubleHandRemoteConfig* doubleHand = config.get();
            multiplier = doubleHand ? doubleHand->RemoteProperties().powerMultiplier : 1.0f;
        }
        if (count != 1) multiplier *= RemoteConfigContainer::CloneProjectileMultiplier;
        const engine::Quaternion rotation = engine::Quaternion::euler(angles);
        if (order.FiresEvolved()) {
            ItemFactory::ThrowEvolved(position, rotation, bulletArgs, order, multiplier);
        } else {
            ItemFactory::ThrowBullet(position, rotation, bulletArgs, order, multiplier);
        }
        // The shard comes on top of the main projectile, one per shot, with the same rotation and
        // multiplier but half a unit higher.
        if (iceShard) {
            ItemFactory::ThrowIceShard(position + engine::Vector3::up() * IceShardLift, rotation, bulletArgs, order,
                                       iceShardEvolved, multiplier);
        }
    }
}

void ShootController::DespawnPreview() {
    // The stack does not exist until the first preview, so a throw or wand swap before that has
    // nothing to clear.
    if (!_previewProjectileStack) return;
    auto& pool = engine::Engine::current().pool();
    while (!_previewProjectileStack->empty()) {
        // Moved out before the pop, which destroys the stack's own entry.
        engine::Ref<engine::GameObject> preview = std::move(_previewProjectileStack->back());
        _previewProjectileStack->pop_back();
        if (engine::GameObject* object = preview.get()) {
            // A growth still running would go on scaling the copy after the pool has lent it out
            // again.
            engine::Tweens::killTarget(*object);
            pool.despawn(*object);
        }
    }
}

// Returns true for the two events handled here and false for other names; the event's second
// argument is ignored.
bool ShootController::onAnimationEvent(std::string_view function, std::string_view) {
    if (function == "PreviewBullet") {
        PreviewBullet();
        return true;
    }
    if (function == "ThrowBullet") {
        ThrowBullet();
        return true;
    }
    return false;
}

}  // namespace hexring
