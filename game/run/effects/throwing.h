#pragma once

#include <functional>
#include <tuple>

#include "engine/math/vector3.h"
#include "engine/scene/component_of.h"
#include "game/run/effects/launch_data.h"

namespace hexring {

// Ballistic throws: the launch that reaches a target over a given height, and its path.
class Throwing : public engine::ComponentOf<Throwing> {
public:
    static constexpr float MaxHeight = 100.0f;

    static constexpr auto fields() { return std::tuple<>(); }

    // The peak rises `height` above the start, at least 1 above the target and at most 100.
    // The flight time is in game seconds: the current time scale divides it.
    static LaunchData CalculateLaunchData(engine::Vector3 currentPosition, engine::Vector3 targetPosition, float height,
                                          float gravity);
    // `resolution` points along the flight, from its start, each handed over with the one
    // before it.
    static void DrawLaunchData(const LaunchData& launchData, int resolution,
                               const std::function<void(engine::Vector3, engine::Vector3)>& onDraw);
};

}  // namespace hexring
