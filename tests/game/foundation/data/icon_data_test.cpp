/*
 * Checks the icon table both as a shared asset and as a plain lookup. The manager must hand out
 * one cached table and load a fresh one after resources are unloaded, while lookups by exact id or
 * by substring are tried on a small hand-made table and on the shipped one.
 */
#include <gtest/gtest.h>

#include "game/foundation/data/icon_data.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "support/engine_fixture.h"

namespace {

using hexring::IconData;
using hexring::ScriptableObjectManager;

class Icons : public testing_support::EngineFixture {};

TEST_F(Icons, TheTableLoadsOnceAndComesBackAfterItIsDestroyed) {
    IconData* first = ScriptableObjectManager::IconData();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ScriptableObjectManager::IconData(), first);
    e().resources().unloadAll();
    IconData* again = ScriptableObjectManager::IconData();
    ASSERT_NE(again, nullptr);
    // Checks the state and not the address, since a newly loaded table may reuse the memory of the
    // old one.
    EXPECT_FALSE(again->isDestroyed());
}

TEST(IconLookUp, ExactAndContainingIds) {
    IconData table;
    table.allIconData = {{"hands-0", "a"}, {"pet-1", "b"}, {"hands-1", "c"}, {"pet-1", "d"}};
    EXPECT_EQ(table.GetIconSprite("pet-1"), "b") << "the first of two entries";
    EXPECT_EQ(table.GetIconSprite("Pet-1"), "") << "ids are case-sensitive";
    EXPECT_EQ(table.GetIconSprite("absent"), "");
    // Matches come back in table order, and no match gives an empty list.
    EXPECT_EQ(table.GetIconSpritesContains("hands"), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(table.GetIconSpritesContains("chest").empty());
}

TEST_F(Icons, TheShippedTableHasEveryFamily) {
    IconData* table = ScriptableObjectManager::IconData();
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->GetIconSpritesContains("hands").empty());
    EXPECT_NE(table->GetIconSprite("pet-0"), "");
    EXPECT_NE(table->GetIconSprite("ic_chest_GOLD"), "");
}

}  // namespace
