/*
 * Checks how setAsLastSibling reorders objects, both among a parent's children and among the roots
 * of a scene. Order is read as a list of names and also through siblingIndex, and the two must
 * agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"

namespace {

using SiblingOrder = testing_support::EngineFixture;

std::vector<std::string> names(const std::vector<std::shared_ptr<engine::GameObject>>& objects) {
    std::vector<std::string> out;
    for (const auto& o : objects) out.push_back(o->name());
    return out;
}

// Sending one child to the back keeps the others' order, its own parent, pose and activity.
TEST_F(SiblingOrder, TheLastSiblingMovesBehindTheOthersAndNothingElseChanges) {
    auto& parent = engine::GameObject::create("Row");
    for (const char* name : {"A", "B", "C", "D"}) engine::GameObject::create(name).setParent(&parent, false);
    engine::GameObject& a = *parent.children()[0];
    // A pose other than the default, so that a reset during the move would show.
    a.transform().setLocalPosition({1, 2, 3});
    EXPECT_EQ(a.siblingIndex(), 0u);
    EXPECT_EQ(parent.children()[2]->siblingIndex(), 2u);

    a.setAsLastSibling();
    EXPECT_EQ(names(parent.children()), (std::vector<std::string>{"B", "C", "D", "A"}));
    EXPECT_EQ(a.siblingIndex(), 3u);
    EXPECT_EQ(a.parent(), &parent);
    EXPECT_TRUE(a.activeInHierarchy());
    EXPECT_EQ(a.transform().localPosition(), (engine::Vector3{1, 2, 3}));
    // Sending the last child to the back again must leave the order as it is.
    a.setAsLastSibling();
    EXPECT_EQ(names(parent.children()), (std::vector<std::string>{"B", "C", "D", "A"}));
}

TEST_F(SiblingOrder, ARootMovesBehindTheOtherRootsOfItsScene) {
    auto& first = engine::GameObject::create("First");
    engine::GameObject::create("Second");
    // The list is bound once and read again after the move, so it must reflect the new order. The
    // assertion below confirms that the scene holds no other roots.
    const auto& roots = e().scenes().activeScene().roots();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(first.siblingIndex(), 0u);
    first.setAsLastSibling();
    EXPECT_EQ(names(roots), (std::vector<std::string>{"Second", "First"}));
    EXPECT_EQ(first.siblingIndex(), 1u);
}

}  // namespace
