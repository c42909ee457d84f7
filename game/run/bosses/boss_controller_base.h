#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/animation/animator.h"
#include "engine/data/json_field.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/rendering/material.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/foundation/config/records/chest_type.h"
#include "game/foundation/signals/state_enum.h"
#include "game/run/combat/i_bullet_interact.h"

namespace hexring {

class BossChestAnimation;
class BossDamageIndicator;
class PlayerControllerBoss;

// What every boss of an arena shares: health from the ring's shot power, the hit reactions, the
// attack clock on unscaled time, and the death that ends the level. All bosses sit in the arena and
// only the chapter's one is shown; it fights from the start of the boss state to its own death.
class BossControllerBase : public engine::Component, public IBulletInteract {
public:
    static constexpr float FlashSeconds = 0.2f;
    static constexpr float ShakeSeconds = 0.15f;
    static constexpr int ShakeVibrato = 10;
    static constexpr float ShakeRandomness = 90.0f;
    static constexpr float LookSeconds = 0.2f;
    // Between the kill and the chest scene.
    static constexpr float DeathPauseSeconds = 1.0f;
    static constexpr float NoticeFontSize = 48.0f;

    std::string bossId;
    engine::Ref<engine::Renderer> bossRenderer;
    // Replaced by a copy of its own when the boss is created.
    std::shared_ptr<engine::Material> hitMaterial;
    // The part of the boss that turns; its forward axis points away from what it turns to.
    engine::Ref<engine::GameObject> rotationObject;
    engine::Ref<engine::ParticleSystem> chargeParticle;
    engine::Ref<engine::Animator> anim;
    // Seconds of unscaled time between attack requests.
    float attackInterval = 4.0f;

    engine::Transform& Transform() override { return transform(); }
    bool Interactable() const override { return _health > 0.0f; }
    // Refused (false) outside the fight; otherwise the shot's power is dealt and shown.
    engine::Task<bool> InteractWithBullet(BulletArgs args) override;

    // Called from the attack animation's event. Each kind strikes its own way; a boss of no kind
    // does nothing.
    virtual engine::Task<> Attack();
    // Called every `attackInterval` of the fight; nothing here either.
    virtual void AttackRequest();
    // The fight begins; the boss follows the player with its gaze from here.
    virtual void Init();
    // Acts only during the fight.
    virtual void Damage(float damage);
    virtual engine::Task<> Death();

    // The debug kill.
    void KillInstant() { Damage(_maxHealth); }
    // Turns `rotationObject` so that its forward axis points away from `point`.
    void LookAtPosition(engine::Vector3 point);

    bool IsActive() const { return _isActive; }
    float health() const { return _health; }
    float maxHealth() const { return _maxHealth; }

    void StateChange(StateEnum oldState, StateEnum newState);

    // The heading in degrees that points a forward axis from `from` away from `to`.
    static float HeadingAwayFrom(engine::Vector3 from, engine::Vector3 to);
    // The run player's position; none without a run player.
    static std::optional<engine::Vector3> RunPlayerPosition();
    // The fight's player, valid for the call; null without one.
    static PlayerControllerBoss* FightPlayer();
    // Shakes the live camera for `seconds` of real time.
    static void ShakeCamera(float seconds, float amplitude);

protected:
    BossControllerBase() = default;

    static constexpr auto bossFields() {
        using B = BossControllerBase;
        return std::make_tuple(engine::field("bossId", &B::bossId), engine::field("bossRenderer", &B::bossRenderer),
                               engine::field("hitMaterial", &B::hitMaterial),
                               engine::field("rotationObject", &B::rotationObject),
                               engine::field("chargeParticle", &B::chargeParticle), engine::field("anim", &B::anim),
                               engine::field("attackInterval", &B::attackInterval));
    }

    void awake() override;
    void onDestroy() override;
    void update() override;

    // Whether a hit now would be dealt; the kinds that shield themselves say no meanwhile.
    virtual bool TakesDamage() const { return true; }

    // What every kind does first when an attack is requested: stops following, takes the run
    // player's position as the target, gets ready, turns to it and charges.
    void BeginCharge();
    void StopCharge();
    // For an indicator whose filling the attack waits for: once it has filled, the charge ends
    // and the attack animation plays.
    std::function<void(BossDamageIndicator&)> AttackOnceFilled();
    void LookAtRunPlayer();
    void Trigger(int hash);
    void SetBool(int hash, bool value);

    static int AttackHash();
    static int SecondaryStateHash();

    bool _followPlayer = false;
    engine::Vector3 _targetPos;

private:
    void Flash();
    // On the boss HUD's bar, when there is a HUD.
    void ShowHealth() const;
    void LevelCreated();
    // The chest the killed boss gives, read before the kill is counted.
    static std::optional<ChestType> WonChest(int bossIndex);
    BossChestAnimation* ChestScene() const;

    float _time = 0.0f;
    float _health = 0.0f;
    float _maxHealth = 0.0f;
    bool _isActive = false;
    // Levels created since this boss was; a death flow that sees it change stops.
    unsigned _levelsCreated = 0;
    engine::Tween _flash;
    engine::Tween _look;
};

}  // namespace hexring
