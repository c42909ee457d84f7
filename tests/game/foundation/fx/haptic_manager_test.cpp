/*
 * Checks that haptic calls reach the engine while the manager is active and are dropped once it is
 * switched off.
 */
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "game/foundation/fx/haptic_manager.h"
#include "support/engine_fixture.h"

namespace {

class Haptics : public testing_support::EngineFixture {};

TEST_F(Haptics, PlayOnlyWhileOn) {
    auto& manager = engine::GameObject::create("haptics").addComponent<hexring::HapticManager>();
    EXPECT_EQ(hexring::HapticManager::Instance(), &manager);
    manager.Haptic(engine::HapticType::MediumImpact);
    manager.Haptic(6);
    manager.SetActive(false);
    manager.Haptic(engine::HapticType::HeavyImpact);
    const auto& played = e().haptics().played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0], engine::HapticType::MediumImpact);
    // This entry comes from Haptic(6), so the number maps to HeavyImpact; the later HeavyImpact
    // call was dropped.
    EXPECT_EQ(played[1], engine::HapticType::HeavyImpact);
}

}  // namespace
