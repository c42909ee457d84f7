#include "game/run/combat/bullet_controller.h"

#include <stdexcept>
#include <string>

#include "core/e_helper.h"
#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/services/haptic_type.h"
#include "engine/tween/tweens.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/fx/haptic_manager.h"
#include "game/foundation/fx/particle_manager.h"
#include "game/foundation/fx/sound_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<BulletController> componentType("BulletController");

void hitFeedback(engine::Vector3 position) {
    if (HapticManager* haptics = HapticManager::Instance()) haptics->Haptic(engine::HapticType::MediumImpact);
    if (ParticleManager* particles = ParticleManager::Instance()) particles->PlayParticle("Hit", position);
}

}  // namespace

SoundType BulletController::ThrowSound(Elements element) {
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

void BulletController::Init(const BulletArgs& args, const SpellOrder& spellOrder, float powerMultiplier) {
    _powerMultiplier = powerMultiplier;
    _init = true;
    _generation = engine::Engine::current().pool().generation(gameObject());
    if (!_spellOrder) _spellOrder = std::make_shared<SpellOrder>();
    _spellOrder->Clone(spellOrder);
    bulletArgs.fireRange = args.fireRange;
    bulletArgs.fireRate = args.fireRate;
    bulletArgs.power = (args.power + spellOrder.power()) * powerMultiplier;
    bulletArgs.transform = gameObject();
    _active = true;
    _initPos = transform().position();
    PlaySound();
}

void BulletController::PlaySound() {
    const SoundType sound = ThrowSound(_spellOrder ? _spellOrder->elementType : Elements::None);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(sound, 0, true);
}

void BulletController::update() {
    if (!_active) return;
    engine::Transform& t = transform();
    const engine::Vector3 position = t.position();
    // Measured from the start whichever way it flies.
    if (engine::Vector3::distance(position, _initPos) >= bulletArgs.FireRange() * RangeFactor) {
        ReturnToPool(_generation);
        return;
    }
    const float step = engine::Engine::current().clock().deltaTime() * ConstValues::ProjectileSpeed * _speedMultiplier;
    t.setPosition(position + t.forward() * step);
}

void BulletController::onTriggerEnter(engine::Collider& other) {
    if (!_init || _interacted || !other.hasGameObject()) return;
    auto* target = other.gameObject().getComponent<IBulletInteract>();
    if (!target) return;
    kelvaro::ExtTask::NoWait(Contact(InterfaceRef<IBulletInteract>(*target)));
}

engine::Task<> BulletController::Contact(InterfaceRef<IBulletInteract> target) {
    const std::uint64_t generation = _generation;
    IBulletInteract* first = target.get();
    if (!first) co_return;
    const bool hit = co_await Interact(*first);
    if (!hit || !Owns(generation)) co_return;
    while (_spellOrder->ricochetCount > 0) {
        const bool hopped = co_await TryRicochetAffect(_lastInteractedInteractable.get());
        if (!Owns(generation)) co_return;
        if (!hopped) break;
    }
    ReturnToPool(generation);
}

engine::Task<bool> BulletController::Interact(IBulletInteract& target) {
    const std::uint64_t generation = _generation;
    _lastInteractedInteractable = InterfaceRef<IBulletInteract>(target);
    _lastInteractedZ = target.Transform().position().z;
    const bool ok = co_await target.InteractWithBullet(bulletArgs);
    // A late answer for a shot that is over (the copy may fly again as another) changes nothing.
    if (!Owns(generation)) co_return false;
    if (ok) {
        hitFeedback(transform().position());
        _active = false;
        _interacted = true;
    }
    co_return ok;
}

float BulletController::LastInteractedZ() {
    // A target its own hit destroyed still bounds the ricochet where it stood.
    if (IBulletInteract* last = _lastInteractedInteractable.get()) _lastInteractedZ = last->Transform().position().z;
    return _lastInteractedZ;
}

engine::Task<bool> BulletController::TryRicochetAffect(IBulletInteract* except) {
    if (!_spellOrder || _spellOrder->ricochetCount <= 0) co_return false;
    const float range = bulletArgs.FireRange();
    const float fromZ = LastInteractedZ();
    IBulletInteract* candidate = nullptr;
    for (const auto& hit : kelvaro::EHelper::GetRaycastHitsWithSphereCast(transform().position(), range, range,
                                                                           TargetLayerMask)) {
        engine::Collider* collider = hit.collider.get();
        if (!collider || !collider->hasGameObject()) continue;
        auto* target = collider->gameObject().getComponent<IBulletInteract>();
        if (!target || target == except || !target->Interactable()) continue;
        if (target->Transform().position().z - fromZ < 0.0f) continue;  // never back along the course
        candidate = target;
        break;
    }
    if (!candidate) co_return false;

    PlaySound();
    bulletArgs.power *= RicochetPowerFactor;
    _spellOrder->ricochetCount -= 1;
    engine::Vector3 to = candidate->Transform().position();
    to.y = RicochetHeight;
    const std::uint64_t generation = _generation;
    const engine::Ref<BulletController> self(*this);
    const InterfaceRef<IBulletInteract> next(*candidate);
    const engine::Tween move = engine::Tweens::move(gameObject(), to, RicochetSeconds)
                                   .setTarget(gameObject())
                                   .onComplete([self, next, generation] {
                                       BulletController* bullet = self.get();
                                       if (!bullet || !bullet->Owns(generation)) return;
                                       // A target gone meanwhile is hit by nothing.
                                       if (IBulletInteract* target = next.get()) {
                                           kelvaro::ExtTask::NoWait(bullet->Interact(*target));
                                       }
                                   });
    co_await move.asTask();
    co_return Owns(generation);
}

bool BulletController::Owns(std::uint64_t generation) const {
    if (generation == 0) return _init;
    return engine::Engine::current().pool().isOut(gameObject(), generation);
}

void BulletController::ReturnToPool(std::uint64_t generation) {
    _active = false;
    _interacted = false;
    _init = false;
    engine::Tweens::killTarget(gameObject());
    engine::Engine::current().pool().despawn(engine::Ref<engine::GameObject>(gameObject()), generation);
}

void BulletController::Destroy() { ReturnToPool(_generation); }

}  // namespace hexring
