/*
 * Shakes a camera pose with smooth noise, where each of six axes sums sine waves of its own random
 * phase and speed. The first three axes move the view and the last three turn it. The random
 * values are drawn once from the engine's generator, after which the noise depends only on the
 * time and the frequency settings.
 */
#include "engine/cameras/camera_noise.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/math/mathf.h"
#include "engine/scene/component_types.h"

namespace engine {
namespace {

const ComponentType<CameraNoise> componentType("CameraNoise");

// Each wave a little over twice as fast and half as strong as the one before, so the mix does not
// repeat visibly.
constexpr float waveRate[] = {1.0f, 2.13f, 4.37f};
constexpr float waveWeight[] = {1.0f, 0.5f, 0.25f};
// The sum of the weights above, 1 + 0.5 + 0.25; it must change with them, as dividing by it keeps
// each axis within -1..1.
constexpr float weightSum = 1.75f;

}  // namespace

void CameraNoise::awake() { drawPhases(); }

// Called from both `awake` and `sample`, so sampling works before waking; the flag keeps a second
// call from changing the waves midway.
void CameraNoise::drawPhases() {
    if (_drawn) return;
    _drawn = true;
    Random& random = Engine::current().random();
    for (std::size_t axis = 0; axis < _phases.size(); ++axis) {
        for (int w = 0; w < waves; ++w) {
            _phases[axis][w] = random.range(0.0f, 2.0f * Mathf::pi);
            _rates[axis][w] = waveRate[w] * random.range(0.8f, 1.2f);
        }
    }
}

std::array<float, 6> CameraNoise::sample(double seconds) {
    drawPhases();
    std::array<float, 6> out{};
    // Kept in double, as a float would lose the fine steps between frames once the running time
    // grows large.
    const double base = 2.0 * Mathf::pi * static_cast<double>(frequency) * frequencyGain * seconds;
    for (std::size_t axis = 0; axis < out.size(); ++axis) {
        double sum = 0.0;
        for (int w = 0; w < waves; ++w) sum += waveWeight[w] * std::sin(base * _rates[axis][w] + _phases[axis][w]);
        out[axis] = static_cast<float>(sum / weightSum);
    }
    return out;
}

void CameraNoise::apply(CameraPose& pose) {
    if (amplitudeGain == 0.0f) return;
    // Real time, so the shake goes on while game time stands still.
    const auto n = sample(Engine::current().clock().realtimeExact());
    const Vector3 move = Vector3::scale(positionAmplitude, {n[0], n[1], n[2]}) * amplitudeGain;
    const Vector3 turn = Vector3::scale(rotationAmplitude, {n[3], n[4], n[5]}) * amplitudeGain;
    // The offset follows the view's own axes as they were before the turn below, so this must come
    // first.
    pose.position += pose.rotation * move;
    pose.rotation = pose.rotation * Quaternion::euler(turn);
}

}  // namespace engine
