#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "engine/math/vector3.h"
#include "engine/scene/component_of.h"
#include "game/foundation/signals/state_enum.h"

namespace hexring {

// The player's side of the boss fight: health that bosses wear down but never to nothing (the
// fight cannot be lost, only won), and the smoothed moves the arena steering makes.
class PlayerControllerBoss : public engine::ComponentOf<PlayerControllerBoss> {
public:
    static constexpr float MoveSmoothTime = 0.1f;
    // The health a hit leaves at least.
    static constexpr float MinHealth = 0.1f;

    float maxHealth = 10.0f;

    static constexpr auto fields() { return std::make_tuple(engine::field("maxHealth", &PlayerControllerBoss::maxHealth)); }

    float healthMax() const { return maxHealth; }
    float currentHealth() const { return _health; }

    // Takes `damage` off, down to MinHealth at most, and tells the fight's effects.
    void Damage(float damage);
    // One smoothed step of the position towards `target`; called once a frame.
    void MovePosition(engine::Vector3 target);
    // Turns about the up axis to face `point`.
    void LookAt(engine::Vector3 point);

    void StateChange(StateEnum oldState, StateEnum newState);

protected:
    void awake() override;
    void onDestroy() override;

private:
    PlayerControllerBoss* Self() { return this; }
    // On the boss HUD's bar, when there is a HUD.
    void ShowHealth() const;

    float _health = 0.0f;
    engine::Vector3 _velocity;
};

}  // namespace hexring
