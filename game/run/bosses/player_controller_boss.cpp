#include "game/run/bosses/player_controller_boss.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component_types.h"

namespace hexring {
namespace {

const engine::ComponentType<PlayerControllerBoss> componentType("PlayerControllerBoss");

}  // namespace

void PlayerControllerBoss::MovePosition(engine::Vector3 target) {
    const float dt = engine::Engine::current().clock().deltaTime();
    transform().setPosition(engine::Vector3::smoothDamp(transform().position(), target, _velocity, MoveSmoothTime, dt));
}

void PlayerControllerBoss::LookAt(engine::Vector3 point) {
    const engine::Vector3 from = transform().position();
    const float yaw = std::atan2(point.x - from.x, point.z - from.z) * engine::Mathf::rad2Deg;
    transform().setRotation(engine::Quaternion::euler(0.0f, yaw, 0.0f));
}

}  // namespace hexring
