/*
 * Checks that a trigger callback may destroy a listener, a collider or a whole object, and have it
 * freed at once, while the same contact is still being delivered. Two spheres start apart and are
 * brought together, and for an exit parted again, with a hook on the first listener that does the
 * damage. The journal of the last step then shows who still heard, and in what state `other` was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/engine.h"
#include "physics_fixture.h"

namespace {

using physics_testing::ContactListener;
using physics_testing::Journal;

// "a" has two listeners; the first one's callback destroys something at once and then frees
// what the frame destroyed, as a frame's end would. The second listener still hears, and reads
// `other`, unharmed.
struct FreeingCase {
    const char* name;
    bool onExit;
    std::function<void(engine::Engine&, engine::GameObject& a, engine::Collider& b)> destroy;
    Journal expected;
};

void PrintTo(const FreeingCase& c, std::ostream* os) { *os << c.name; }

const FreeingCase kCases[] = {
    {"TheSecondListenerOnEnter",
     false,
     [](engine::Engine& e, engine::GameObject& a, engine::Collider&) {
         // Index 1 is "a2", so its line is absent from the expected journal while b's listener
         // still hears.
         e.destroyImmediate(*a.getComponents<ContactListener>()[1]);
     },
     {"a.enter(b)", "b.enter(a)"}},
    {"TheOtherColliderOnExit",
     true,
     [](engine::Engine& e, engine::GameObject&, engine::Collider& b) { e.destroyImmediate(b); },
     {"a.exit(b)", "a2.exit(b, gone)"}},
    {"TheOtherObjectOnEnter",
     false,
     [](engine::Engine& e, engine::GameObject&, engine::Collider& b) { e.destroyImmediate(b.gameObject()); },
     {"a.enter(b)", "a2.enter(b, gone)"}},
};

class DeliverySafety : public physics_testing::PhysicsFixture, public ::testing::WithParamInterface<FreeingCase> {};

TEST_P(DeliverySafety, WhatACallbackDestroysIsFreedOnlyAfterTheDelivery) {
    const FreeingCase& c = GetParam();
    auto& a = sphere("a", {0, 0, 0});
    a.gameObject().addComponent<ContactListener>(journal, "a2");
    // With radii of 0.5, spheres 3 apart leave a gap of 2, and at 0.5 they overlap.
    auto& b = sphere("b", {0, 0, 3});
    tick();
    // The flag lives in the copy the hook stores, so the destruction happens once.
    auto run = [&, done = false](engine::Collider& other) mutable {
        if (done) return;
        done = true;
        c.destroy(e(), a.gameObject(), other);
        e().world().endFrame();
    };
    auto* first = a.gameObject().getComponent<ContactListener>();
    if (c.onExit) first->onExit = run;
    else first->onEnter = run;
    b.transform().setPosition({0, 0, 0.5f});
    // An exit needs a contact to end, so one step begins it first. tickJournal() then clears that
    // step's lines.
    if (c.onExit) {
        tick();
        b.transform().setPosition({0, 0, 3});
    }
    EXPECT_EQ(tickJournal(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Physics, DeliverySafety, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
