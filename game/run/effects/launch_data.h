#pragma once

#include "engine/math/vector3.h"

namespace hexring {

// A ballistic launch: where it starts and lands, the velocity it leaves with, the gravity it
// falls under (negative downwards) and how long the flight takes.
struct LaunchData {
    engine::Vector3 startPosition;
    engine::Vector3 targetPosition;
    engine::Vector3 initialVelocity;
    float gravity = 0.0f;
    float timeToTarget = 0.0f;

    LaunchData() = default;
    LaunchData(engine::Vector3 initialVelocity_, engine::Vector3 startPosition_, engine::Vector3 targetPosition_,
               float timeToTarget_, float gravity_)
        : startPosition(startPosition_),
          targetPosition(targetPosition_),
          initialVelocity(initialVelocity_),
          gravity(gravity_),
          timeToTarget(timeToTarget_) {}
};

}  // namespace hexring
