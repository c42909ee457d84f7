#pragma once

#include <tuple>

#include "engine/math/vector3.h"
#include "engine/scene/component_of.h"

namespace hexring {

// The player's side of the boss fight. For now only the moves the arena steering makes; the
// fight itself (health, its look-up, the state it follows) comes with the bosses.
class PlayerControllerBoss : public engine::ComponentOf<PlayerControllerBoss> {
public:
    static constexpr float MoveSmoothTime = 0.1f;

    static constexpr auto fields() { return std::tuple<>(); }

    // One smoothed step of the position towards `target`; called once a frame.
    void MovePosition(engine::Vector3 target);
    // Turns about the up axis to face `point`.
    void LookAt(engine::Vector3 point);

private:
    engine::Vector3 _velocity;
};

}  // namespace hexring
