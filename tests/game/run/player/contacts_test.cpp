/*
 * Tests how contacts between the player and course objects turn into enter, stay and exit calls,
 * on which object and in which game state. Probes on the objects write each call into one journal
 * held by the fixture, and the tests compare that journal as a whole. A contact begins when an
 * object is moved onto the player and ends when it is moved far away; after each move a tick lets
 * the engine notice it. Where calls are expected, running() has to come first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "game/foundation/signals/game_signals.h"
#include "game/run/player/i_interact_enter.h"
#include "game/run/player/i_interact_exit.h"
#include "game/run/player/i_interact_stay.h"
#include "support/run_fixture.h"

namespace {

using hexring::GameSignals;
using hexring::StateEnum;
using Journal = std::vector<std::string>;

// A course object with all three contracts, writing "<label>.enter" and so on.
class Probe : public engine::Component, public hexring::IInteractEnter, public hexring::IInteractStay, public hexring::IInteractExit {
public:
    Probe(Journal& journal, std::string label) : _journal(journal), _label(std::move(label)) {}
    void InteractEnter() override { _journal.push_back(_label + ".enter"); }
    void InteractStay() override { _journal.push_back(_label + ".stay"); }
    void InteractExit() override { _journal.push_back(_label + ".exit"); }

private:
    Journal& _journal;
    std::string _label;
};

// Takes part in enter alone, so a contact that lasts or ends must add nothing to the journal.
class EnterOnly : public engine::Component, public hexring::IInteractEnter {
public:
    explicit EnterOnly(Journal& journal) : _journal(journal) {}
    void InteractEnter() override { _journal.push_back("enterOnly.enter"); }

private:
    Journal& _journal;
};

class Contacts : public run_testing::RunTest {
protected:
    // With frames of this length one frame brings one contact call: tick(3) on a touched gate
    // gives one enter and two stays. The expected journals count on it.
    static constexpr double fixedStep = 0.02;

    void SetUp() override {
        RunTest::SetUp();
        buildRunScene();
        // After this frame the scene stands in EmptyState, from which running() or a test goes on.
        tick();
    }
    void tick(int steps = 1) { step(steps, fixedStep); }

    // A course object with a box collider, away from the player until moved onto it.
    engine::GameObject& courseObject(const std::string& name, engine::GameObject* parent = nullptr) {
        auto& object = engine::GameObject::create(name);
        if (parent) object.setParent(parent, false);
        // Placed before the collider is added, so the box does not start out on the player.
        object.transform().setPosition(far);
        object.addComponent<engine::BoxCollider>();
        return object;
    }
    void running() {
        input().SetState(StateEnum::RunState);
        movement().SetIsActive(false);  // it stays where the course objects are put
    }
    // Copies the player's position once; the object does not follow if the player moves later.
    void touch(engine::GameObject& object) { object.transform().setPosition(playerObject->transform().position()); }

    static constexpr engine::Vector3 far{0, 0, 500};
    Journal journal;
};

TEST_F(Contacts, EnterStayAndExitReachTheTouchedObject) {
    running();
    auto& gate = courseObject("gate");
    gate.addComponent<Probe>(journal, "gate");
    auto& plain = courseObject("plain");  // no contract: ignored
    touch(gate);
    touch(plain);
    tick(3);
    // The contact ends only here, so the fourth tick writes the exit and no further stay.
    gate.transform().setPosition(far);
    tick();
    EXPECT_EQ(journal, (Journal{"gate.enter", "gate.stay", "gate.stay", "gate.exit"}));
}

// Contracts on the parent or a child of the touched collider's object hear nothing.
TEST_F(Contacts, OnlyTheCollidersOwnObjectIsAsked) {
    running();
    auto& holder = engine::GameObject::create("holder");
    holder.addComponent<Probe>(journal, "parent");
    auto& touched = courseObject("touched", &holder);
    auto& inner = engine::GameObject::create("inner");
    inner.setParent(&touched, false);
    inner.addComponent<Probe>(journal, "child");
    touched.addComponent<EnterOnly>(journal);
    touch(touched);
    tick(2);
    touched.transform().setPosition(far);
    tick();
    EXPECT_EQ(journal, (Journal{"enterOnly.enter"}));
}

TEST_F(Contacts, NothingPassesInTheEmptyState) {
    ASSERT_EQ(state(), StateEnum::EmptyState);
    auto& gate = courseObject("gate");
    gate.addComponent<Probe>(journal, "gate");
    touch(gate);
    tick(2);
    // Ends the silent contact before the run starts, so that the later touch is a new one and has
    // to give an enter.
    gate.transform().setPosition(far);
    tick();
    EXPECT_TRUE(journal.empty());

    running();
    touch(gate);
    tick();
    EXPECT_EQ(journal, (Journal{"gate.enter"}));
}

TEST_F(Contacts, AnUnexpectedStateIsAnErrorAndChangesNothing) {
    running();
    // Raised on the signal itself, not through SetState, so the listeners receive the value 7
    // directly.
    GameSignals::stateChange.raise(StateEnum::RunState, static_cast<StateEnum>(7));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception, "newState"), 1u);
    EXPECT_FALSE(player().IgnoresTrigger());
    // Inactive since running(); a listener that took the value for a run and switched movement on
    // would show here.
    EXPECT_FALSE(movement().IsActive());
}

}  // namespace
