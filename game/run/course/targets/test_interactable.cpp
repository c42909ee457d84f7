/*
 * Answers a bullet by showing its power where the bullet is, and finishes at once with true.
 */
#include "game/run/course/targets/test_interactable.h"

#include "engine/math/color.h"
#include "engine/scene/component_types.h"
#include "game/run/combat/item_factory.h"

namespace hexring {
namespace {

const engine::ComponentType<TestInteractable> componentType("TestInteractable");

}  // namespace

engine::Task<bool> TestInteractable::InteractWithBullet(BulletArgs args) {
    // When the bullet's object is no longer there, the number appears at the target's own position
    // instead.
    const engine::GameObject* from = args.transform.get();
    const engine::Vector3 at = from ? from->transform().position() : transform().position();
    ItemFactory::DamageVisualizer(args.Power(), engine::Color{0, 1, 1, 1}, at);
    co_return true;
}

}  // namespace hexring
