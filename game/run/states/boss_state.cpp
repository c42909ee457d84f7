/*
 * Steers the player in the boss arena by stick input. Pointer events only move the joystick and
 * set the pressing flag; OnUpdate reads the axis, turns it by the camera's yaw, adds it to the
 * player's position and passes the limited result to the player. The player and layer are looked
 * up in OnStart, so updates do nothing until it has run.
 */
#include "game/run/states/boss_state.h"

#include "engine/cameras/camera.h"
#include "engine/log.h"
#include "engine/math/quaternion.h"
#include "engine/ui/pointer_event_data.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/run/bosses/boss_controller_base.h"
#include "game/run/bosses/player_controller_boss.h"
#include "game/run/cameras/camera_manager.h"
#include "game/run/course/boss_layer.h"
#include "game/run/states/joystick.h"
#include "game/run/states/state_helpers.h"

namespace hexring {
namespace {

// Only the yaw is used, so a tilted camera does not push movement off the ground plane. Without a
// camera the answer is 0 and the stick follows the world axes.
float mainCameraYaw() {
    engine::Camera* camera = nullptr;
    if (CameraManager* cameras = CameraManager::Instance()) camera = cameras->mainCamera.get();
    if (!camera) camera = engine::Camera::main();
    return camera ? camera->transform().rotation().eulerAngles().y : 0.0f;
}

}  // namespace

void BossState::OnStart() {
    _playerController = engine::Ref<PlayerControllerBoss>(BossSignals::GetPlayerController());
    _bossLayer = engine::Ref<BossLayer>(BossSignals::GetBossLayer());
    StateHelpers::SelectCamera("bossCam");
    StateHelpers::AddSpeedFactor(SpeedFactor, 1.0f);
    _pressing = false;
    engine::Log::info("Enter BossState");
}

void BossState::OnExit() {
    _pressing = false;
    if (Joystick* joystick = _joystick.get()) joystick->ResetJoystick();
}

void BossState::OnPointerDown(engine::PointerEventData& eventData) {
    _pressing = true;
    if (Joystick* joystick = _joystick.get()) joystick->SetJoystickPosition(eventData.position);
}

void BossState::OnPointerUp(engine::PointerEventData&) {
    _pressing = false;
    if (Joystick* joystick = _joystick.get()) joystick->ResetJoystick();
}

void BossState::OnDrag(engine::PointerEventData& eventData) {
    if (Joystick* joystick = _joystick.get()) joystick->SetJoystickHandlePosition(eventData.position);
}

engine::Vector3 BossState::KeepInArena(engine::Vector3 target, engine::Vector3 boss) {
    // With the boss at the centre, a target at x 12 is first pulled in to 8 and then pushed out to
    // 10. Height counts as well, since the full vector is measured.
    if (target.magnitude() > ArenaRadius) target = target / target.magnitude() * ArenaRadius;
    const engine::Vector3 away = target - boss;
    const float distance = away.magnitude();
    // The near-zero case avoids dividing by a vanishing distance, which has no direction to push
    // along.
    if (distance < BossDistance) target = distance <= 0.00001f ? boss : boss + away / distance * BossDistance;
    return target;
}

void BossState::OnUpdate() {
    PlayerControllerBoss* player = _playerController.get();
    BossLayer* layer = _bossLayer.get();
    if (!player || !layer) return;
    engine::GameObject* center = layer->center.get();
    BossControllerBase* boss = layer->boss.get();
    if (!center || !boss) return;

    const engine::Vector3 axis = _joystick ? _joystick->GetAxis() : engine::Vector3::zero();
    const engine::Vector3 direction = engine::Quaternion::euler(0.0f, mainCameraYaw(), 0.0f) * engine::Vector3{axis.x, 0.0f, axis.y};
    const engine::Transform& arena = center->transform();
    const engine::Vector3 bossPosition = boss->transform().position();
    // The limits are measured from the origin, so both points go into the centre's space first.
    // This runs with an idle stick as well, so a boss that closes in pushes the player away.
    const engine::Vector3 local = KeepInArena(arena.inverseTransformPoint(player->transform().position() + direction),
                                              arena.inverseTransformPoint(bossPosition));
    player->MovePosition(arena.transformPoint(local));
    player->LookAt(bossPosition);
}

}  // namespace hexring
