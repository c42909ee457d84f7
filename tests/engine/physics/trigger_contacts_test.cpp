/*
 * Checks which enter, stay and exit calls trigger contacts deliver, to whom and in what order.
 * Scripted sequences change a pair of colliders before each physics step and compare the journal
 * that the step leaves. Further tests cover ordering among several pairs, objects with more than
 * one collider or listener, callbacks that throw, destroy, move or create, and a stopped clock.
 * Throughout, contacts are settled once per step, so what happens between two steps counts only by
 * its outcome.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "physics_fixture.h"

namespace {

using engine::Vector3;
using physics_testing::ContactListener;
using physics_testing::Journal;

// "a" is a trigger at the origin, "b" a plain sphere that the steps move in and out of it.
struct Stage {
    // References only: the engine and both colliders belong to the running test, which builds a
    // Stage after creating them.
    engine::Engine& engine;
    engine::SphereCollider& a;
    engine::SphereCollider& b;

    // Sets the position and runs no step, so several changes can be combined before physics looks
    // at the result.
    void in() { b.transform().setPosition({0, 0, 0.6f}); }
    void out() { b.transform().setPosition({0, 0, 3}); }
    engine::GameObject& objectB() { return b.gameObject(); }
};

// The change is made first, then one physics step runs, and the journal of that step must equal
// the expected list exactly. An empty list therefore demands silence.
struct StepCase {
    std::function<void(Stage&)> before;
    Journal expected;
};

struct Sequence {
    const char* name;
    // Steps build on each other: each one starts from the contacts and settings the previous one
    // left.
    std::vector<StepCase> steps;
};

void PrintTo(const Sequence& c, std::ostream* os) { *os << c.name; }

// In these three lists "a" comes first because it is created before "b", and the older collider of
// a pair is told first.
const Journal bothEnter{"a.enter(b)", "b.enter(a)"};
const Journal bothStay{"a.stay(b)", "b.stay(a)"};
const Journal bothExit{"a.exit(b)", "b.exit(a)"};
// Changes nothing, so the step shows what a pair at rest delivers.
const auto nothing = [](Stage&) {};
const auto in = [](Stage& s) { s.in(); };
const auto out = [](Stage& s) { s.out(); };

// Disabling a collider leaves its object listening, so both sides hear the exit; deactivating the
// object silences its own listener, so just "a" hears it. destroy takes effect after the frame's
// physics step, which gives one more stay before the exit marked "gone", while destroyImmediate
// skips that stay. One trigger of the two is enough for a contact. Ignoring layers works in either
// argument order, and lifting or adding it acts on colliders that already overlap.
const Sequence kSequences[] = {
    {"EnterStayExit", {{in, bothEnter}, {nothing, bothStay}, {nothing, bothStay}, {out, bothExit}, {nothing, {}}}},
    {"ReenterAfterLeaving", {{in, bothEnter}, {out, bothExit}, {in, bothEnter}}},
    {"OutAndBackBetweenStepsIsAStay",
     {{in, bothEnter}, {[](Stage& s) { s.out(), s.in(); }, bothStay}}},
    {"ColliderDisabledTellsBothObjects",
     {{in, bothEnter},
      {[](Stage& s) { s.b.setEnabled(false); }, bothExit},
      {nothing, {}},
      {[](Stage& s) { s.b.setEnabled(true); }, bothEnter}}},
    {"DisabledAndEnabledBetweenStepsStays",
     {{in, bothEnter}, {[](Stage& s) { s.b.setEnabled(false), s.b.setEnabled(true); }, bothStay}}},
    {"ObjectDeactivatedOnlyTheOtherHears",
     {{in, bothEnter},
      {[](Stage& s) { s.objectB().setActive(false); }, {"a.exit(b)"}},
      {[](Stage& s) { s.objectB().setActive(true); }, bothEnter}}},
    {"DeactivatedWhileApartHearsNothing",
     {{in, bothEnter}, {out, bothExit}, {[](Stage& s) { s.objectB().setActive(false); }, {}}}},
    {"ObjectDestroyedAtEndOfFrame",
     {{in, bothEnter},
      // Still there during that frame's physics step.
      {[](Stage& s) { s.engine.destroy(s.objectB()); }, bothStay},
      {nothing, {"a.exit(b, gone)"}},
      {nothing, {}}}},
    {"ObjectDestroyedAtOnce",
     {{in, bothEnter}, {[](Stage& s) { s.engine.destroyImmediate(s.objectB()); }, {"a.exit(b, gone)"}}}},
    {"ColliderDestroyedAtOnce",
     {{in, bothEnter}, {[](Stage& s) { s.engine.destroyImmediate(s.b); }, {"a.exit(b, gone)"}}}},
    {"TriggerFlagDecidesWhetherTheyMeet",
     {{[](Stage& s) { s.a.isTrigger = false, s.in(); }, {}},
      {[](Stage& s) { s.a.isTrigger = true; }, bothEnter},
      {[](Stage& s) { s.b.isTrigger = true; }, bothStay},
      {[](Stage& s) { s.a.isTrigger = false, s.b.isTrigger = false; }, bothExit}}},
    {"IgnoredLayersDoNotMeet",
     {{[](Stage& s) { s.objectB().setLayer(6), s.engine.physics().ignoreLayerCollision(0, 6), s.in(); }, {}},
      {[](Stage& s) { s.engine.physics().ignoreLayerCollision(0, 6, false); }, bothEnter},
      {[](Stage& s) { s.engine.physics().ignoreLayerCollision(6, 0); }, bothExit},
      {[](Stage& s) { s.objectB().setLayer(5); }, bothEnter}}},
    {"DisabledListenerMissesOnlyWhatHappensWhileOff",
     {{[](Stage& s) { s.a.getComponent<ContactListener>()->setEnabled(false), s.in(); }, {"b.enter(a)"}},
      {[](Stage& s) { s.a.getComponent<ContactListener>()->setEnabled(true); }, bothStay},
      {out, bothExit}}},
    {"GrowingIntoTheOtherCounts",
     {{[](Stage& s) { s.b.transform().setPosition({0, 0, 1.5f}); }, {}},
      {[](Stage& s) { s.b.radius = 1.1f; }, bothEnter},
      {[](Stage& s) { s.a.transform().setLocalScale({0.5f, 0.5f, 0.5f}); }, bothExit}}},
};

class TriggerSequences : public physics_testing::PhysicsFixture, public ::testing::WithParamInterface<Sequence> {};

TEST_P(TriggerSequences, EachStepDeliversItsCallbacks) {
    auto& a = sphere("a", {0, 0, 0});
    auto& b = sphere("b", {0, 0, 3}, 0.5f, false);
    Stage stage{e(), a, b};
    // Lets both colliders join while apart, so that the first scripted step starts with no
    // contact.
    tick();
    ASSERT_TRUE(journal.empty());
    const auto& steps = GetParam().steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].before(stage);
        EXPECT_EQ(tickJournal(), steps[i].expected) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerSequences, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

class TriggerContacts : public physics_testing::PhysicsFixture {};

TEST_F(TriggerContacts, PairsGoInCreationOrderWithTheOlderColliderFirst) {
    sphere("x", {0, 0, 0});
    sphere("y", {0, 0, 0.3f});
    sphere("z", {0, 0, 0.6f});
    // Pairs are ordered by their older collider and then by the younger: x-y, x-z, y-z. Within a
    // pair both sides are told before the next pair begins.
    EXPECT_EQ(tickJournal(), (Journal{"x.enter(y)", "y.enter(x)", "x.enter(z)", "z.enter(x)", "y.enter(z)",
                                      "z.enter(y)"}));
}

TEST_F(TriggerContacts, ExitsComeFirstThenEntersThenStays) {
    sphere("a", {0, 0, 0});
    sphere("b", {0, 0, 0.5f});
    auto& c = sphere("c", {0, 0, 10});
    auto& d = sphere("d", {0, 0, 10.5f});
    tick();
    // Breaks the c-d contact while the next line brings c between a and b, so a single step holds
    // an exit, two enters and a stay. The oldest pair, a-b, still comes last because the kind of
    // event outranks creation order.
    d.transform().setPosition({0, 0, 20});
    c.transform().setPosition({0, 0, 0.25f});
    EXPECT_EQ(tickJournal(), (Journal{"c.exit(d)", "d.exit(c)", "a.enter(c)", "c.enter(a)", "b.enter(c)",
                                      "c.enter(b)", "a.stay(b)", "b.stay(a)"}));
}

TEST_F(TriggerContacts, EveryComponentOfTheObjectHearsInItsOrder) {
    auto& a = sphere("a", {0, 0, 0});
    // A second listener on the same object, added later and so called later; both hear before "b"
    // does.
    a.gameObject().addComponent<ContactListener>(journal, "a2");
    sphere("b", {0, 0, 0.5f}).getComponent<ContactListener>()->recordStays = false;
    EXPECT_EQ(tickJournal(), (Journal{"a.enter(b)", "a2.enter(b)", "b.enter(a)"}));
}

TEST_F(TriggerContacts, CollidersOfOneObjectNeverMeet) {
    auto& a = sphere("a", {0, 0, 0});
    auto& second = a.gameObject().addComponent<engine::BoxCollider>();
    second.isTrigger = true;
    EXPECT_TRUE(tickJournal().empty());
    // The pair is not even counted as a contact, rather than being kept and left unreported.
    EXPECT_EQ(e().physics().contactCount(), 0u);
}

TEST_F(TriggerContacts, EachColliderPairIsItsOwnContact) {
    auto& a = sphere("a", {0, 0, 0});
    // The journal shows object names, so contacts of this collider also appear under "a". Reaching
    // 2 units, it alone meets "b", which begins 1 unit from the centre.
    auto& wide = a.gameObject().addComponent<engine::SphereCollider>();
    wide.isTrigger = true;
    wide.radius = 2.0f;
    sphere("b", {0, 0, 1.5f}, 0.5f, false);
    EXPECT_EQ(tickJournal(), (Journal{"a.enter(b)", "b.enter(a)"}));
    // "b" and "c" are exactly 1 apart with radii adding up to 1, but neither is a trigger, so no
    // entry names that pair.
    sphere("c", {0, 0, 0.5f}, 0.5f, false);
    // c meets both of a's colliders, so a hears it twice.
    EXPECT_EQ(tickJournal(), (Journal{"a.enter(c)", "c.enter(a)", "a.enter(c)", "c.enter(a)", "a.stay(b)", "b.stay(a)"}));
}

TEST_F(TriggerContacts, AFailingCallbackIsLoggedAndTheOthersStillRun) {
    auto& a = sphere("a", {0, 0, 0});
    // The journal still holds a.enter(b), so the listener writes its entry before running this
    // hook. The exception is logged once and does not keep "b" from hearing.
    a.getComponent<ContactListener>()->onEnter = [](engine::Collider&) { throw std::runtime_error("boom"); };
    sphere("b", {0, 0, 0.5f});
    EXPECT_EQ(tickJournal(), (Journal{"a.enter(b)", "b.enter(a)"}));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception, "boom"), 1u);
}

// Callbacks that destroy, move or create colliders, from inside the delivery.
class TriggerCallbacks : public physics_testing::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        a = &sphere("a", {0, 0, 0});
        b = &sphere("b", {0, 0, 3});
        // Both colliders have joined, apart from each other, before a test installs its hook, so
        // the first contact is the one the test causes.
        tick();
    }
    ContactListener& listenerA() { return *a->getComponent<ContactListener>(); }
    void touch() { b->transform().setPosition({0, 0, 0.5f}); }

    // Plain pointers that do not own the colliders. Several tests destroy one of them, after which
    // its pointer must not be used.
    engine::SphereCollider* a = nullptr;
    engine::SphereCollider* b = nullptr;
};

TEST_F(TriggerCallbacks, DestroyingTheOtherAtOnceLeavesItUnheard) {
    // "a" is told first, so "b" is gone before its own turn and never hears the enter. The next
    // step still owes "a" an exit.
    listenerA().onEnter = [&](engine::Collider& other) { e().destroyImmediate(other.gameObject()); };
    touch();
    EXPECT_EQ(tickJournal(), (Journal{"a.enter(b)"}));
    EXPECT_EQ(tickJournal(), (Journal{"a.exit(b, gone)"}));
    EXPECT_TRUE(tickJournal().empty());
}

TEST_F(TriggerCallbacks, DestroyingItselfAtOnceEndsTheContactForBoth) {
    // "b" hears neither an enter nor an exit, since the listener that was told about the contact
    // went away with its object.
    listenerA().onEnter = [&](engine::Collider&) { e().destroyImmediate(a->gameObject()); };
    touch();
    EXPECT_EQ(tickJournal(), (Journal{"a.enter(b)"}));
    EXPECT_TRUE(tickJournal().empty());
    EXPECT_EQ(e().physics().colliderCount(), 1u);
}

TEST_F(TriggerCallbacks, DestroyingTheOtherLaterLetsItHearTheEnter) {
    // Deferred destruction leaves "b" alive for the rest of the delivery, so it hears the enter
    // and vanishes before the next step.
    listenerA().onEnter = [&](engine::Collider& other) { e().destroy(other.gameObject()); };
    touch();
    EXPECT_EQ(tickJournal(), (Journal{"a.enter(b)", "b.enter(a)"}));
    EXPECT_EQ(tickJournal(), (Journal{"a.exit(b, gone)"}));
}

TEST_F(TriggerCallbacks, MovingTheOtherAwayEndsTheContactNextStep) {
    // The contacts of a step are settled before delivery, so "b" still gets its enter although it
    // is already far away.
    listenerA().onEnter = [&](engine::Collider& other) { other.transform().setPosition({0, 0, 50}); };
    touch();
    EXPECT_EQ(tickJournal(), (Journal{"a.enter(b)", "b.enter(a)"}));
    EXPECT_EQ(tickJournal(), (Journal{"a.exit(b)", "b.exit(a)"}));
}

TEST_F(TriggerCallbacks, ACollidersMadeInACallbackJoinsNextStep) {
    listenerA().onEnter = [&](engine::Collider&) {
        // The hook runs again when "a" meets "c". By then there are three colliders, so the count
        // stops it from creating another one.
        if (e().physics().colliderCount() < 3) sphere("c", {0, 0, -0.6f});
    };
    touch();
    EXPECT_EQ(tickJournal(), (Journal{"a.enter(b)", "b.enter(a)"}));
    EXPECT_EQ(tickJournal(), (Journal{"a.enter(c)", "c.enter(a)", "a.stay(b)", "b.stay(a)"}));
}

TEST_F(TriggerCallbacks, DisablingTheOtherOnExitIsHarmless) {
    // "a" hears the exit first and switches "b" off before its turn, so "b" stays silent, and no
    // second exit follows in the next step.
    listenerA().onExit = [&](engine::Collider& other) { other.gameObject().setActive(false); };
    touch();
    tick();
    b->transform().setPosition({0, 0, 3});
    EXPECT_EQ(tickJournal(), (Journal{"a.exit(b)"}));
    EXPECT_TRUE(tickJournal().empty());
}

// Each case sets one of the two values to zero and leaves the other normal; either one is enough
// to hold back the physics steps.
struct Stopped {
    const char* name;
    float timeScale;
    float fixedStep;
};

void PrintTo(const Stopped& c, std::ostream* os) { *os << c.name; }

class StoppedClock : public physics_testing::PhysicsFixture, public ::testing::WithParamInterface<Stopped> {};

TEST_P(StoppedClock, NoCallbacksUntilTimeRunsAgain) {
    auto& b = sphere("b", {0, 0, 3});
    auto& c = sphere("c", {0, 0, 0.5f});
    // Created last on purpose: "b" and "c" are both older than "a", which decides who is named
    // first in the final journal.
    sphere("a", {0, 0, 0});
    tick();
    journal.clear();
    e().setTimeScale(GetParam().timeScale);
    e().setFixedDeltaTime(GetParam().fixedStep);
    // Both changes are made while the clock stands still: "b" moves into "a", and "c" is destroyed
    // at the end of a frame. The journal has to stay empty through 30 frames of this.
    b.transform().setPosition({0, 0, 0.5f});
    e().destroy(c.gameObject());
    step(30);
    EXPECT_TRUE(journal.empty());
    e().setTimeScale(1.0f);
    e().setFixedDeltaTime(0.02f);
    // The first step after the restart settles everything at once, exit before enter. "c" and its
    // listener are gone, so "a" alone hears that exit, and "b" as the older collider hears its
    // enter first.
    EXPECT_EQ(tickJournal(), (Journal{"a.exit(c, gone)", "b.enter(a)", "a.enter(b)"}));
}

INSTANTIATE_TEST_SUITE_P(Physics, StoppedClock,
                         ::testing::Values(Stopped{"TimeScaleZero", 0.0f, 0.02f}, Stopped{"FixedStepZero", 1.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
