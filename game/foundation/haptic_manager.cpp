/*
 * Forwards a haptic, given as a preset or as its number, to the engine's haptics service, but only
 * while isActive is set.
 */
#include "game/foundation/haptic_manager.h"

#include "engine/component_types.h"
#include "engine/engine.h"

namespace hexring {
namespace {

const engine::ComponentType<HapticManager> componentType("HapticManager");

}  // namespace

void HapticManager::Haptic(engine::HapticType hapticType) {
    if (isActive) engine::Engine::current().haptics().play(hapticType);
}

void HapticManager::Haptic(int hapticType) {
    if (isActive) engine::Engine::current().haptics().play(hapticType);
}

}  // namespace hexring
