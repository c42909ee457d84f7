/*
 * Builds the shipped spell book and spell scroll templates in the arenas and looks that the
 * fixture goes through, and checks that the parts a book needs are wired. The template path comes
 * in as the test parameter. The fixture hands each finished object to the lambda, which reads it
 * and changes nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/run/course/books/interactable_spell_book_base.h"
#include "support/course_template_fixture.h"

namespace {

class SpellBookTemplates : public testing_support::CourseTemplateTest,
                           public ::testing::WithParamInterface<const char*> {};

// An animator with both triggers, a lettered skinned mesh on the look shown, the count text and a
// shot target on the projectiles' layer.
TEST_P(SpellBookTemplates, BuildWiredForEveryArenaAndLook) {
    eachArenaAndLook(GetParam(), hexring::PlayerPrefsKeys::ScrollCapacityOfferAcceptCountInt,
                     [](engine::GameObject& object) {
                         // Looked up by the base type, so the same checks serve the book and the
                         // scroll.
                         auto* book = object.getComponent<hexring::InteractableSpellBookBase>();
                         ASSERT_NE(book, nullptr);
                         EXPECT_EQ(object.layer(), 6);
                         EXPECT_NE(object.getComponent<engine::Collider>(), nullptr);
                         EXPECT_TRUE(book->txtHitCount);
                         ASSERT_TRUE(book->animator);
                         EXPECT_TRUE(book->animator->hasParameter("Open"));
                         EXPECT_TRUE(book->animator->hasParameter("TakeDamage"));
                         ASSERT_NE(book->MeshRenderer(), nullptr);
                         EXPECT_TRUE(book->MeshRenderer()->gameObject().activeInHierarchy());
                         const auto& slots = book->MeshRenderer()->sharedMaterials();
                         // A negative index becomes a huge unsigned value here, so the bound check
                         // below rejects it just as it does one past the last slot.
                         const auto slot = static_cast<std::size_t>(book->letterMaterialIndex);
                         ASSERT_LT(slot, slots.size());
                         const auto& letters = book->letterMaterials;
                         EXPECT_NE(std::find(letters.begin(), letters.end(), slots[slot]), letters.end());
                     });
}

INSTANTIATE_TEST_SUITE_P(Shipped, SpellBookTemplates,
                         ::testing::Values("Levels/Prefabs/SpellBook", "Levels/Prefabs/SpellScroll"),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // folder is cut off: "Levels/Prefabs/SpellBook" gives SpellBook.
                             return std::string(info.param).substr(std::string("Levels/Prefabs/").size());
                         });

}  // namespace
