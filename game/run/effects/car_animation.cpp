/*
 * Turns the motion of a model into a tilt. Enabling drops three points onto the model; each
 * physics step then pulls them towards it by spring and drag, compares their velocities with those
 * of the step before, and maps the resulting accelerations to clamped angles. The model turns
 * towards those angles at a limited rate, relative to its parent's heading. Without a model both
 * methods do nothing.
 */
#include "game/run/effects/car_animation.h"

#include <cstddef>

#include "engine/engine.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component_types.h"

namespace hexring {
namespace {

const engine::ComponentType<CarAnimation> componentType("CarAnimation");

constexpr float closeEnough = 0.00001f;

float clampTo(float value, engine::Vector2 range) { return engine::Mathf::clamp(value, range.x, range.y); }

}  // namespace

void CarAnimation::onEnable() {
    engine::GameObject* model = t.get();
    if (!model) return;
    // Starting on the model leaves the springs unstretched, so enabling it far from the world
    // origin gives no sudden pull.
    _virtualBall.fill(model->transform().position());
}

void CarAnimation::fixedUpdate() {
    engine::GameObject* model = t.get();
    if (!model) return;
    engine::Transform& tilted = model->transform();
    const float s = engine::Engine::current().fixedDeltaTime();
    const engine::Vector3 anchor = tilted.position();

    for (int k = PITCH; k <= YAW; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const engine::Vector3 d = _virtualBall[i] - anchor;
        const float l = d.magnitude();
        // A point sitting on the model has no direction to be pulled in; zero avoids dividing by a
        // vanishing length.
        const engine::Vector3 u = l > closeEnough ? d / l : engine::Vector3::zero();
        // With a distance of 2, a constant of 50 and a step of 0.02, the point gains 2 units a
        // second towards the model. Both lists need three entries, as at() throws on a shorter
        // one.
        _virtualBallVelocity[i] += u * (-l * springConstants.at(i)) * s;
        _virtualBall[i] += _virtualBallVelocity[i] * s;
        _virtualBallVelocity[i] -= _virtualBallVelocity[i] * dragRatios.at(i) * s;
    }

    const engine::Quaternion toLocal = engine::Quaternion::inverse(tilted.rotation());
    auto acceleration = [&](int k) {
        const auto i = static_cast<std::size_t>(k);
        // Includes drag as well as spring, since both have changed the velocity by now.
        return toLocal * ((_virtualBallVelocity[i] - _virtualBallPrevVelocity[i]) / s);
    };
    // An acceleration of 20 along the model's z at the default -0.1 asks for -2 degrees, before
    // the clamp.
    const float pitch = clampTo(acceleration(PITCH).z * pitchCoef, clampPitch);
    const float roll = clampTo(acceleration(ROLL).x * rollCoef, clampRoll);
    const float yaw = clampTo(acceleration(YAW).x * yawCoef, clampYaw);

    const engine::Transform* parent = tilted.parent();
    const engine::Vector3 ahead = parent ? parent->forward() : engine::Vector3::forward();
    // The rightmost turn applies first: roll, then pitch, then yaw, then the parent's heading.
    const engine::Quaternion target = engine::Quaternion::lookRotation(ahead) *
                                      engine::Quaternion::angleAxis(yaw, engine::Vector3::up()) *
                                      engine::Quaternion::angleAxis(pitch, engine::Vector3::right()) *
                                      engine::Quaternion::angleAxis(roll, engine::Vector3::forward());
    tilted.setRotation(engine::Quaternion::rotateTowards(tilted.rotation(), target, maxDegreesDelta * s));

    // Has to follow the acceleration reads above, or every difference would be zero.
    _virtualBallPrevVelocity = _virtualBallVelocity;
}

}  // namespace hexring
