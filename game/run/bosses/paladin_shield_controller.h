#pragma once

#include <tuple>

#include "engine/scene/component_of.h"
#include "engine/tasks/task.h"
#include "game/run/combat/i_bullet_interact.h"

namespace hexring {

// The Paladin's shield: while it is up it catches shots and throws them away behind it.
class PaladinShieldController : public engine::ComponentOf<PaladinShieldController>, public IBulletInteract {
public:
    static constexpr float DeflectSeconds = 0.5f;
    // Where a caught shot goes, from the shield: back along its forward axis, to either side, up.
    static constexpr float DeflectBack = 20.0f;
    static constexpr float DeflectSide = 5.0f;
    static constexpr float DeflectUp = 5.0f;

    static constexpr auto fields() { return std::tuple<>(); }

    engine::Transform& Transform() override { return transform(); }
    // The shield is up.
    bool Interactable() const override { return _up; }
    void SetInteractable(bool up) { _up = up; }
    // False at once while the shield is down; true once a caught shot has been thrown away, false
    // when it went back to its pool meanwhile.
    engine::Task<bool> InteractWithBullet(BulletArgs args) override;

private:
    bool _up = false;
};

}  // namespace hexring
