#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"

namespace {

using Journal = std::vector<std::string>;

// Components that take part in one frame hook each, or in none.
class OnlyUpdate : public engine::Component {
public:
    Journal* journal = nullptr;
    std::string label;

protected:
    void update() override { journal->push_back(label + ".update"); }
};

class OnlyFixed : public engine::Component {
public:
    Journal* journal = nullptr;
    std::string label;

protected:
    void fixedUpdate() override { journal->push_back(label + ".fixedUpdate"); }
};

class OnlyLate : public engine::Component {
public:
    Journal* journal = nullptr;
    std::string label;

protected:
    void lateUpdate() override { journal->push_back(label + ".lateUpdate"); }
};

class Idle : public engine::Component {};

template <class T>
T& add(engine::GameObject& object, Journal& journal, const std::string& label) {
    auto& c = object.addComponent<T>();
    c.journal = &journal;
    c.label = label;
    return c;
}

class FrameHooks : public testing_support::EngineFixture {
protected:
    Journal journal;
};

// Hundreds of idle components wake between those that do something: they drop out of the hooks,
// and the rest keep the order they woke in, also once the lists have been compacted.
TEST_F(FrameHooks, EachHookReachesItsComponentsInWakeOrderWhateverSitsBetween) {
    std::vector<engine::GameObject*> idle;
    auto& a = engine::GameObject::create("a");
    add<OnlyUpdate>(a, journal, "a");
    for (int i = 0; i < 300; ++i) idle.push_back(&engine::GameObject::create("idle"));
    for (auto* o : idle) o->addComponent<Idle>();
    auto& b = engine::GameObject::create("b");
    add<OnlyLate>(b, journal, "b");
    add<OnlyFixed>(b, journal, "b");
    add<OnlyUpdate>(b, journal, "b");
    step(1, 0.02);
    EXPECT_EQ(journal, (Journal{"b.fixedUpdate", "a.update", "b.update", "b.lateUpdate"}));

    for (auto* o : idle) e().destroy(*o);
    auto& c = engine::GameObject::create("c");
    add<OnlyUpdate>(c, journal, "c");
    step(3, 0.001);
    journal.clear();
    step(1, 0.02);
    EXPECT_EQ(journal, (Journal{"b.fixedUpdate", "a.update", "b.update", "c.update", "b.lateUpdate"}));
}

// A component that sat out its first frames disabled, or woke inactive, is called once it is on.
TEST_F(FrameHooks, AComponentSwitchedOnLaterStartsAndIsCalledInItsPlace) {
    auto& first = engine::GameObject::create("first");
    auto& late = add<OnlyUpdate>(first, journal, "first");
    late.setEnabled(false);
    auto& second = engine::GameObject::create("second");
    add<OnlyUpdate>(second, journal, "second");
    auto& sleeper = engine::GameObject::create("sleeper");
    sleeper.setActive(false);
    add<OnlyUpdate>(sleeper, journal, "sleeper");
    step(2, 0.001);
    EXPECT_EQ(journal, (Journal{"second.update", "second.update"}));

    journal.clear();
    late.setEnabled(true);
    sleeper.setActive(true);
    step(1, 0.001);
    EXPECT_EQ(journal, (Journal{"first.update", "second.update", "sleeper.update"}));
}

}  // namespace
