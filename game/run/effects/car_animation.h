#pragma once

#include <array>
#include <tuple>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"

namespace hexring {

// Tilts a vehicle model as it speeds up, slows down and swerves: three points follow the model on
// springs, and their accelerations, in the model's own axes, give its pitch, roll and yaw.
class CarAnimation : public engine::ComponentOf<CarAnimation> {
public:
    static constexpr int PITCH = 0;
    static constexpr int ROLL = 1;
    static constexpr int YAW = 2;

    // One per point, in the order above.
    std::vector<float> springConstants{0.0f, 0.0f, 0.0f};
    std::vector<float> dragRatios{0.0f, 0.0f, 0.0f};
    float pitchCoef = -0.1f;
    float rollCoef = 0.2f;
    float yawCoef = 0.2f;
    // Degrees a second the model turns towards its tilt.
    float maxDegreesDelta = 180.0f;
    // (min, max) degrees.
    engine::Vector2 clampYaw;
    engine::Vector2 clampRoll;
    engine::Vector2 clampPitch;
    // The tilted model.
    engine::Ref<engine::GameObject> t;

    static constexpr auto fields() {
        using C = CarAnimation;
        return std::make_tuple(engine::field("springConstants", &C::springConstants),
                               engine::field("dragRatios", &C::dragRatios), engine::field("pitchCoef", &C::pitchCoef),
                               engine::field("rollCoef", &C::rollCoef), engine::field("yawCoef", &C::yawCoef),
                               engine::field("maxDegreesDelta", &C::maxDegreesDelta),
                               engine::field("clampYaw", &C::clampYaw), engine::field("clampRoll", &C::clampRoll),
                               engine::field("clampPitch", &C::clampPitch), engine::field("t", &C::t));
    }

protected:
    void onEnable() override;
    void fixedUpdate() override;

private:
    std::array<engine::Vector3, 3> _virtualBall{};
    std::array<engine::Vector3, 3> _virtualBallVelocity{};
    std::array<engine::Vector3, 3> _virtualBallPrevVelocity{};
};

}  // namespace hexring
