#pragma once

#include <array>
#include <tuple>

#include "engine/cameras/camera_pose.h"
#include "engine/math/vector3.h"
#include "engine/scene/component_of.h"

namespace engine {

// Shakes the view of the virtual camera on its object. Each axis of position (units, along the
// camera's own axes) and rotation (degrees) swings by up to its amplitude times `amplitudeGain`,
// a smooth mix of three waves around `frequency` times `frequencyGain` swings a second. The waves'
// phases are drawn from the engine's seeded random source when the component wakes, and they run
// on real time, so a shake goes on while the game clock is paused. A gain of 0 (the default) is no
// shake at all.
class CameraNoise : public ComponentOf<CameraNoise> {
public:
    float amplitudeGain = 0.0f;
    float frequencyGain = 1.0f;
    Vector3 positionAmplitude{0.05f, 0.05f, 0.0f};
    Vector3 rotationAmplitude{0.5f, 0.5f, 0.25f};
    float frequency = 8.0f;

    static constexpr auto fields() {
        using N = CameraNoise;
        return std::make_tuple(field("amplitudeGain", &N::amplitudeGain), field("frequencyGain", &N::frequencyGain),
                               field("positionAmplitude", &N::positionAmplitude),
                               field("rotationAmplitude", &N::rotationAmplitude), field("frequency", &N::frequency));
    }

    // Adds the shake at the present real time to `pose`.
    void apply(CameraPose& pose);
    // The six axes (position x, y, z, then rotation x, y, z), each in [-1, 1], at `seconds` of real time.
    std::array<float, 6> sample(double seconds);

protected:
    void awake() override;

private:
    static constexpr int waves = 3;

    void drawPhases();

    std::array<std::array<float, waves>, 6> _phases{};
    std::array<std::array<float, waves>, 6> _rates{};
    bool _drawn = false;
};

}  // namespace engine
