#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "game/run/effects/car_animation.h"
#include "support/run_fixture.h"

namespace {

using engine::Quaternion;

// A car facing along x whose body is the tilted model, with stiff springs and tilts of at most
// 5 degrees either way; the yaw point has no spring, so a swerve only rolls the body.
const char* kCar = R"({"name": "Car", "rotation": {"x": 0, "y": 90, "z": 0},
  "components": [{"type": "CarAnimation", "fields": {
    "springConstants": [400, 400, 0], "dragRatios": [10, 10, 10],
    "clampYaw": {"x": -5, "y": 5}, "clampRoll": {"x": -5, "y": 5}, "clampPitch": {"x": -5, "y": 5}, "t": "Body"}}],
  "children": [{"name": "Body", "rotation": {"x": 0, "y": -60, "z": 0}}]})";

class CarAnimationTest : public run_testing::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        car = &build(kCar);
        body = car->children()[0].get();
    }
    void physicsStep() { step(1, e().fixedDeltaTime()); }
    // The body's turn away from the way the car faces, in degrees.
    float offCourse() const { return Quaternion::angle(body->transform().rotation(), car->transform().rotation()); }

    engine::GameObject* car = nullptr;
    engine::GameObject* body = nullptr;
};

// At rest the body turns to face the way the car does, no faster than its limit of 180 degrees a
// second, 3.6 a step.
TEST_F(CarAnimationTest, AtRestTheBodyTurnsToTheCarsHeadingAtItsLimit) {
    EXPECT_NEAR(offCourse(), 60.0f, 1e-3f);
    for (int i = 1; i <= 16; ++i) {
        physicsStep();
        EXPECT_NEAR(offCourse(), 60.0f - 3.6f * static_cast<float>(i), 1e-2f) << "step " << i;
    }
    physicsStep();
    EXPECT_NEAR(offCourse(), 0.0f, 1e-2f);
}

// A swerve sideways rolls the body about its length, never past its clamp.
TEST_F(CarAnimationTest, ASwerveRollsTheBodyWithinItsClamp) {
    body->transform().setLocalRotation(Quaternion::identity());
    physicsStep();
    car->transform().setPosition(car->transform().position() + car->transform().right() * 2.0f);
    float largest = 0.0f;
    for (int i = 0; i < 50; ++i) {
        physicsStep();
        const Quaternion tilt = Quaternion::inverse(car->transform().rotation()) * body->transform().rotation();
        const float angle = offCourse();
        largest = std::fmax(largest, angle);
        ASSERT_LE(angle, 5.0f + 1e-3f) << "step " << i;
        if (angle > 0.5f) {
            // About the car's length only: the turn's axis is z in the car's own axes.
            const float axisLength = std::sqrt(tilt.x * tilt.x + tilt.y * tilt.y + tilt.z * tilt.z);
            EXPECT_NEAR(std::fabs(tilt.z) / axisLength, 1.0f, 1e-3f) << "step " << i;
        }
    }
    EXPECT_GT(largest, 4.0f);
}

}  // namespace
