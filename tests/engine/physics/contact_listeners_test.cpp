#include <gtest/gtest.h>

#include <string>

#include "physics_fixture.h"

namespace {

using physics_testing::Journal;

// Listeners for some of the contact callbacks only; the others stay the empty defaults.
class EnterExitListener : public engine::Component {
public:
    EnterExitListener(Journal& journal, std::string label) : _journal(journal), _label(std::move(label)) {}
    void onTriggerEnter(engine::Collider& other) override { _journal.push_back(_label + ".enter(" + other.name() + ")"); }
    void onTriggerExit(engine::Collider& other) override { _journal.push_back(_label + ".exit(" + other.name() + ")"); }

private:
    Journal& _journal;
    std::string _label;
};

class StayListener : public engine::Component {
public:
    StayListener(Journal& journal, std::string label) : _journal(journal), _label(std::move(label)) {}
    void onTriggerStay(engine::Collider& other) override { _journal.push_back(_label + ".stay(" + other.name() + ")"); }

private:
    Journal& _journal;
    std::string _label;
};

class Silent : public engine::Component {};

class ContactListeners : public physics_testing::PhysicsFixture {
protected:
    // An object with a trigger sphere and no listener of the fixture's own.
    engine::GameObject& bare(const std::string& name, engine::Vector3 position) {
        auto& go = engine::GameObject::create(name);
        go.transform().setPosition(position);
        go.addComponent<engine::SphereCollider>().isTrigger = true;
        return go;
    }
};

// Components that leave a callback as it is are passed by for it, each on its own: the others on
// the object, those that listen for the other callbacks, and those added later still hear theirs.
TEST_F(ContactListeners, EachComponentHearsTheCallbacksItListensFor) {
    auto& a = bare("a", {0, 0, 0});
    a.addComponent<Silent>();
    a.addComponent<EnterExitListener>(journal, "ee");
    a.addComponent<StayListener>(journal, "s");
    auto& b = bare("b", {0, 0, 3});
    b.addComponent<Silent>();
    tick();

    b.transform().setPosition({0, 0, 0.5f});
    EXPECT_EQ(tickJournal(), (Journal{"ee.enter(b)"}));
    EXPECT_EQ(tickJournal(), (Journal{"s.stay(b)"}));
    b.addComponent<StayListener>(journal, "late");
    EXPECT_EQ(tickJournal(), (Journal{"s.stay(b)", "late.stay(a)"}));

    b.transform().setPosition({0, 0, 3});
    EXPECT_EQ(tickJournal(), (Journal{"ee.exit(b)"}));
    b.transform().setPosition({0, 0, 0.5f});
    EXPECT_EQ(tickJournal(), (Journal{"ee.enter(b)"}));
    a.getComponent<StayListener>()->setEnabled(false);
    EXPECT_EQ(tickJournal(), (Journal{"late.stay(a)"}));
    a.getComponent<StayListener>()->setEnabled(true);
    EXPECT_EQ(tickJournal(), (Journal{"s.stay(b)", "late.stay(a)"}));
}

}  // namespace
