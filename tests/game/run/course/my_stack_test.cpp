/*
 * Checks a chain of elements that runs from rear to front in the order they were added. The first
 * tests cover the links, the removals and a stack that adds its own object. The later ones step
 * frames to see position passed forward from the rear element, scale passed backward from the
 * front one, and the smoothing value easing to a new target. Both follow flags are off unless a
 * test asks for them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/run/course/stacks/my_stack.h"
#include "support/engine_fixture.h"

namespace {

using hexring::MyStack;
using hexring::MyStackElement;

class Stacks : public testing_support::EngineFixture {
protected:
    MyStack& stack(bool followPosition = false, bool followScale = false) {
        auto& object = engine::GameObject::create("Stack");
        auto& s = object.addComponent<MyStack>();
        s.followPosition = followPosition;
        s.followScale = followScale;
        return s;
    }
    // The position is set before the component is added, so the element never exists at the origin
    // first.
    MyStackElement& element(const std::string& name, engine::Vector3 at = {}) {
        auto& object = engine::GameObject::create(name);
        object.transform().setPosition(at);
        return object.addComponent<MyStackElement>();
    }
    static std::vector<std::string> names(const MyStack& s) {
        std::vector<std::string> out;
        for (const auto& e : s.AllStackElements()) out.push_back(e->gameObject().name());
        return out;
    }
};

TEST_F(Stacks, ElementsLinkToTheOnesAddedBeforeAndAfterThemAndComeOutCleanly) {
    auto& s = stack();
    auto& a = element("a");
    auto& b = element("b");
    auto& c = element("c");
    for (auto* e : {&a, &b, &c}) s.AddStackElement(*e);
    EXPECT_EQ(b.rearElement.get(), &a);
    EXPECT_EQ(b.frontElement.get(), &c);
    EXPECT_EQ(c.ownerStack.get(), &s);

    // Taking out the middle element must join its neighbours to each other and clear all three of
    // its own links, or the chain would still lead to it.
    s.RemoveStackElement(b);
    EXPECT_EQ(names(s), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(a.frontElement.get(), &c);
    EXPECT_EQ(c.rearElement.get(), &a);
    EXPECT_FALSE(b.ownerStack || b.frontElement || b.rearElement);
    s.RemoveStackElement(b);  // not in the chain: nothing
    EXPECT_EQ(names(s), (std::vector<std::string>{"a", "c"}));

    auto& d = element("d");
    s.AddStackElement(d);
    std::vector<std::string> removed;
    // Removal starts with the given element and runs to the front, calling back in that order:
    // from a, c, d it takes c, then d. The element left behind must lose its front link.
    s.RemoveStackElementsFront(c, [&](MyStackElement& e) { removed.push_back(e.gameObject().name()); });
    EXPECT_EQ(removed, (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(names(s), std::vector<std::string>{"a"});
    EXPECT_FALSE(a.frontElement);
}

TEST_F(Stacks, AStackCanJoinItsOwnObjectFirst) {
    auto& object = engine::GameObject::create("Head");
    // The flag has to be set before the stack wakes, so the object is inactive while the component
    // is added. The test adds no element itself; the stack sees to that.
    object.setActive(false);
    auto& s = object.addComponent<MyStack>();
    s.addThisObjectToTheStack = true;
    object.setActive(true);
    ASSERT_EQ(s.AllStackElements().size(), 1u);
    EXPECT_EQ(&s.AllStackElements()[0]->gameObject(), &object);
}

// Each element trails the one behind it by the offset along z, its x eased onto the rear's plus
// the curve; far out of place, it closes in over frames instead of snapping.
TEST_F(Stacks, AnElementTrailsTheOneBehindIt) {
    auto& s = stack(true);
    auto& rear = element("rear", {0, 0, 0});
    // The offset is 2, so its place is z = 2. From 2.5 it is close enough to get there in one
    // step, while x takes many frames to ease from 1 to 0.
    auto& near = element("near", {1, 0, 2.5f});
    s.AddStackElement(rear);
    s.AddStackElement(near);
    step();
    EXPECT_FLOAT_EQ(near.transform().position().z, 2.0f);
    step(120);
    EXPECT_NEAR(near.transform().position().x, 0.0f, 1e-3f);

    // Its place is 2 + 2 = 4, sixteen units away. A value strictly between 4 and 20 after one step
    // shows that it moved but did not snap.
    auto& far = element("far", {0, 0, 20});
    s.AddStackElement(far);
    step();
    const float z = far.transform().position().z;
    EXPECT_GT(z, 4.0f);
    EXPECT_LT(z, 20.0f);
}

TEST_F(Stacks, AnElementTakesTheScaleOfTheOneInFront) {
    auto& s = stack(false, true);
    // At 1 the scale is taken over whole in a single step, so the result can be compared exactly.
    s.smoothTime = 1.0f;
    auto& back = element("back");
    auto& front = element("front");
    s.AddStackElement(back);
    s.AddStackElement(front);
    front.transform().setLocalScale({2, 2, 2});
    step();
    EXPECT_EQ(back.transform().localScale(), (engine::Vector3{2, 2, 2}));
}

TEST_F(Stacks, TheSmoothTimeEasesToItsNewValueInAThirdOfASecond) {
    auto& s = stack();
    s.SetSmoothTime(0.5f);
    // At sixty frames a second the ease lasts 20 frames: 9 falls inside it, and 9 + 12 = 21 just
    // past its end.
    step(9);
    EXPECT_GT(s.smoothTime, 0.125f);
    EXPECT_LT(s.smoothTime, 0.5f);
    step(12);
    EXPECT_FLOAT_EQ(s.smoothTime, 0.5f);
}

}  // namespace
