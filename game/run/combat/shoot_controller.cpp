#include "game/run/combat/shoot_controller.h"

#include "engine/scene/component_types.h"

namespace hexring {
namespace {

const engine::ComponentType<ShootController> componentType("ShootController");

}  // namespace

// The shooter's behaviour arrives with the projectiles and the item factory it throws through.
void ShootController::awake() {}
void ShootController::start() {}
void ShootController::onDestroy() {}
void ShootController::SetShootingActive(bool active) { _isActive = active; }
void ShootController::AddBulletArgs(GateType, float) {}
float ShootController::GetBulletArgs(GateType) { return 0.0f; }
engine::Vector3 ShootController::GetBulletSpawnPoint() { return {}; }
void ShootController::SelectSpellOrder(SpellOrder& order) { selectedSpellOrder = order.shared_from_this(); }
void ShootController::OnUnlockedNewHand(HandModel&) {}
void ShootController::UnlockNewHand(int) {}
void ShootController::PreviewBullet() {}
void ShootController::ThrowBullet() {}
void ShootController::DespawnPreview() {}
void ShootController::OnModifierChanged(float) {}
void ShootController::AnnounceBulletArgs() {}
engine::Task<> ShootController::WandSwap() { co_return; }
bool ShootController::onAnimationEvent(std::string_view, std::string_view) { return false; }

}  // namespace hexring
