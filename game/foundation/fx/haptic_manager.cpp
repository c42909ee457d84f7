/*
 * Passes haptic requests on to the engine's haptics service while isActive is set and drops them
 * otherwise; the number overload hands its value over unchanged.
 */
#include "game/foundation/fx/haptic_manager.h"

#include "engine/engine.h"
#include "engine/scene/component_types.h"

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
