#pragma once

#include <string>
#include <tuple>

#include "engine/animation/animator.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "game/foundation/signals/state_enum.h"
#include "game/foundation/spells/spell_order.h"

namespace hexring {

class BossControllerBase;

// One pet model beside the hand. While equipped and running it throws its own projectile every
// `fireCooldown` seconds of unscaled time, turned to the boss during the boss fight.
class PetController : public engine::ComponentOf<PetController> {
public:
    static inline const int RunningHash = engine::Animator::stringToHash("Run");

    std::string petName;
    // Where its projectiles leave, turned as they fly.
    engine::Ref<engine::GameObject> spawnPoint;
    // Its projectile; the element comes from the pet configuration.
    SpellOrder spellOrder;
    engine::Ref<engine::Animator> anim;
    // From the pet configuration; these values stay for a model the configuration does not list.
    float extraPower = 0.0f;
    float fireCooldown = 1.0f;
    float powerMultiplier = 1.0f;

    static constexpr auto fields() {
        using S = PetController;
        return std::make_tuple(engine::field("petName", &S::petName), engine::field("spawnPoint", &S::spawnPoint),
                               engine::field("spellOrder", &S::spellOrder), engine::field("anim", &S::anim),
                               engine::field("extraPower", &S::extraPower),
                               engine::field("fireCooldown", &S::fireCooldown),
                               engine::field("powerMultiplier", &S::powerMultiplier));
    }

    // Equipped: runs when the run is on. Taken off: stops; the animator is left as it is.
    void SetActivate(bool active);

    bool running() const { return _running; }
    bool isEquipped() const { return _isEquipped; }
    bool shootingAvailable() const { return m_ShootingAvailable; }
    BossControllerBase* bossController() const;

protected:
    void awake() override;
    void onDestroy() override;
    void update() override;

private:
    void StartGameAction();
    void EndGameAction(bool success);
    void SetShootingActive(bool active);
    void StateChange(StateEnum oldState, StateEnum newState);
    void SetRunning(bool run);
    void LookAt(const engine::Transform& target);
    void ThrowShot();

    bool _running = false;
    bool _isEquipped = false;
    // Unscaled seconds.
    float _lastHitTime = 0.0f;
    engine::Ref<BossControllerBase> _bossController;
    bool m_ShootingAvailable = true;
};

}  // namespace hexring
