/*
 * Checks that the crystal prefab comes out fully wired for the arenas and looks that
 * eachArenaAndLook goes through. That helper hands a built object to the lambda, which looks at
 * the crystal's layer, collider and health text first and then at its five shard groups. The
 * ASSERT checks come before the dereferences that depend on them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/run/course/crystals/collectable_crystal_parent_identifier.h"
#include "game/run/course/crystals/collectable_crystal_shard.h"
#include "game/run/course/crystals/interactable_crystal.h"
#include "support/course_template_fixture.h"

namespace {

using CrystalTemplate = testing_support::CourseTemplateTest;

// Five groups of three shards in order on the look shown, a health text and a shot target on the
// projectiles' layer.
TEST_F(CrystalTemplate, ItBuildsWiredForEveryArenaAndLook) {
    eachArenaAndLook("Levels/Prefabs/Crystal", hexring::PlayerPrefsKeys::CrystalOfferAcceptCountInt,
                     [](engine::GameObject& object) {
                         auto* crystal = object.getComponent<hexring::InteractableCrystal>();
                         // Leaves the lambda on failure, so the lines below can use the pointer.
                         ASSERT_NE(crystal, nullptr);
                         EXPECT_EQ(object.layer(), 6);
                         EXPECT_NE(object.getComponent<engine::Collider>(), nullptr);
                         ASSERT_TRUE(crystal->txtHealth);
                         EXPECT_EQ(crystal->txtHealth->text(), std::to_string(crystal->maxHitCount));
                         const auto& groups = crystal->crystalShardParents();
                         ASSERT_EQ(groups.size(), 5u);
                         // The look is taken from the first group; the loop then requires the
                         // other groups to hang under the same parent, so a mix of groups from two
                         // looks would fail.
                         const engine::GameObject* look = groups[0]->parent();
                         EXPECT_TRUE(look->activeSelf());
                         for (int order = 0; order < 5; ++order) {
                             const engine::GameObject& group = *groups[static_cast<std::size_t>(order)];
                             EXPECT_EQ(group.getComponent<hexring::CollectableCrystalParentIdentifier>()->order, order);
                             EXPECT_EQ(group.parent(), look);
                             EXPECT_EQ(group.getComponentsInChildren<hexring::CollectableCrystalShard>().size(), 3u);
                         }
                     });
}

}  // namespace
