/*
 * Solves a throw from the peak height it should reach, then samples the resulting arc.
 * CalculateLaunchData derives the flight time and start velocity, and DrawLaunchData replays that
 * result with the constant-acceleration formula, handing out neighbouring points. Both are static
 * and keep nothing between calls.
 */
#include "game/run/effects/throwing.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene/component_types.h"

namespace hexring {
namespace {

const engine::ComponentType<Throwing> componentType("Throwing");

}  // namespace

LaunchData Throwing::CalculateLaunchData(engine::Vector3 currentPosition, engine::Vector3 targetPosition, float height,
                                         float gravity) {
    const float dy = targetPosition.y - currentPosition.y;
    // A target 2 above the start with a height of 1 gives a peak of 3, since the arc must pass
    // over the target before coming down on it.
    const float h = height < dy + 1.0f ? dy + 1.0f : std::min(height, MaxHeight);
    // Time up to the peak plus time down to the target. With gravity -10, a peak of 5 and a level
    // target, that is 1 + 1 = 2.
    const float time = std::sqrt(-2.0f * h / gravity) + std::sqrt(2.0f * (dy - h) / gravity);
    const float rising = gravity >= 0.0f ? -1.0f : 1.0f;
    // The same throw leaves upwards at sqrt(2 * 10 * 5) = 10, and a target 10 away along x needs
    // 10 / 2 = 5 sideways.
    const float vertical = std::sqrt(-2.0f * gravity * h) * rising;
    const engine::Vector3 velocity{(targetPosition.x - currentPosition.x) / time, vertical,
                                   (targetPosition.z - currentPosition.z) / time};
    return LaunchData(velocity, currentPosition, targetPosition, time / engine::Engine::current().timeScale(), gravity);
}

void Throwing::DrawLaunchData(const LaunchData& launchData, int resolution,
                              const std::function<void(engine::Vector3, engine::Vector3)>& onDraw) {
    if (resolution <= 0) return;
    engine::Vector3 previous = launchData.startPosition;
    // The last point falls one step short of the target: 4 points over a time of 2 sit at 0, 0.5,
    // 1 and 1.5. The first call gets the start twice.
    for (int k = 0; k < resolution; ++k) {
        const float tau = static_cast<float>(k) / static_cast<float>(resolution) * launchData.timeToTarget;
        const engine::Vector3 point = launchData.startPosition + launchData.initialVelocity * tau +
                                      engine::Vector3{0.0f, launchData.gravity, 0.0f} * (tau * tau / 2.0f);
        onDraw(previous, point);
        previous = point;
    }
}

}  // namespace hexring
