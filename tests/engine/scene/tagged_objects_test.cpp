/*
 * Checks lookup of objects by tag over the active and the persistent scene. The fixture builds a
 * small course, and the tests compare the names found, in order, with and without inactive
 * objects. The results are Ref handles, which turn empty when their object is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/tagged_objects.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::TaggedObjects;

std::vector<std::string> names(const std::vector<engine::Ref<GameObject>>& objects) {
    std::vector<std::string> out;
    // An empty handle is written as "gone", so a destroyed object keeps its place in the list.
    for (const auto& o : objects) out.push_back(o ? o->name() : "gone");
    return out;
}

class Tagged : public testing_support::EngineFixture {
protected:
    // A course: segments tagged "Platform", one nested under a group, one hidden, one kept across
    // loads, and an untagged decoration.
    void SetUp() override {
        EngineFixture::SetUp();
        platform("Segment0");
        auto& group = GameObject::create("Group");
        platform("Segment1").setParent(&group);
        GameObject::create("Decoration").setParent(&group);
        platform("Hidden").setActive(false);
        platform("Kept").dontDestroyOnLoad();
        platform("Segment2");
    }
    GameObject& platform(const char* name) {
        auto& object = GameObject::create(name);
        object.setTag("Platform");
        return object;
    }
};

TEST_F(Tagged, EveryActiveObjectWithTheTagInTheLoadedScenes) {
    // "Kept" comes last although it was created before "Segment2", because it now lives in the
    // persistent scene. "Hidden" appears only when inactive objects are asked for.
    EXPECT_EQ(names(TaggedObjects::findAll("Platform")), (std::vector<std::string>{"Segment0", "Segment1", "Segment2", "Kept"}));
    EXPECT_EQ(names(TaggedObjects::findAll("Platform", true)),
              (std::vector<std::string>{"Segment0", "Segment1", "Hidden", "Segment2", "Kept"}));
    EXPECT_EQ(TaggedObjects::findFirst("Platform")->name(), "Segment0");
    EXPECT_TRUE(TaggedObjects::findAll("Gate").empty());
    EXPECT_FALSE(TaggedObjects::findFirst("Gate"));
}

TEST_F(Tagged, TheHandlesGoEmptyWithTheirObjects) {
    auto found = TaggedObjects::findAll("Platform");
    e().destroy(*found.front());
    // The destruction takes effect within this step; the earlier result keeps its length and only
    // its first handle empties, while a new search leaves the object out.
    step();
    EXPECT_EQ(names(found).front(), "gone");
    EXPECT_EQ(names(TaggedObjects::findAll("Platform")), (std::vector<std::string>{"Segment1", "Segment2", "Kept"}));
}

}  // namespace
