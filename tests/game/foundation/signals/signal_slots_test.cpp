/*
 * Runs a table of short scripts against real signal slots and compares what happened, in order,
 * with an expected journal. For each row the fixture creates three listeners on their own objects;
 * the script subscribes them, raises or asks, and everyone involved writes to the shared journal.
 * The slots are static, so they are emptied both before and after each case. A new behaviour is
 * covered by adding a row to the table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/signals/signal_registry.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "support/engine_fixture.h"

namespace {

using hexring::GameSignals;
using hexring::PlayerSignals;
using Journal = std::vector<std::string>;

// A scene component that subscribes its own methods, as the game's components do.
class Listener : public engine::Component {
public:
    // The journal is kept by reference and must outlive the listener.
    Listener(Journal& journal, std::string label, float answer) : _journal(journal), _label(std::move(label)), _answer(answer) {}

    // Optional action run in the middle of a raise, which lets a case change the slot while its
    // handlers are being called.
    std::function<void()> duringRaise;

    void OnNextLevel() {
        _journal.push_back(_label);
        if (duringRaise) duringRaise();
    }
    // The cast keeps the text short: a speed of 3.0 gives "a(3)", where std::to_string on the
    // float would give "a(3.000000)".
    void OnSpeed(float speed) { _journal.push_back(_label + "(" + std::to_string(static_cast<int>(speed)) + ")"); }
    float PlayerZ() {
        // Noted before answering, so a case can see that a provider was asked even when its answer
        // is not the one returned.
        _journal.push_back(_label + ".asked");
        return _answer;
    }
    // Writes nothing to the journal; the log is where a case finds the failure.
    void Throws() { throw std::runtime_error(_label + " failed"); }

    // Builds a new delegate on each call. Removal still works with a fresh one, because delegates
    // bound to the same object and method compare equal.
    engine::Delegate<void()> next() { return engine::Delegate<void()>::bind<&Listener::OnNextLevel>(*this); }
    engine::Delegate<void()> throwing() { return engine::Delegate<void()>::bind<&Listener::Throws>(*this); }
    engine::Delegate<void(float)> speed() { return engine::Delegate<void(float)>::bind<&Listener::OnSpeed>(*this); }
    engine::Delegate<float()> playerZ() { return engine::Delegate<float()>::bind<&Listener::PlayerZ>(*this); }

private:
    Journal& _journal;
    std::string _label;
    float _answer;
};

// Three listeners on their own objects, and raises that mark themselves in the journal.
struct SlotScene {
    Journal& journal;
    Listener& a;
    Listener& b;
    Listener& c;

    // The mark goes in before the handlers run, so the entries that follow it belong to this
    // raise.
    void raiseNext() {
        journal.push_back("raise");
        GameSignals::NextLevel.raise();
    }
    void askZ() {
        const float z = PlayerSignals::GetPlayerZPosition();
        journal.push_back("z=" + std::to_string(static_cast<int>(z)));
    }
    // Lets the engine carry out a destroy that was asked for earlier in the frame.
    void step() { engine::Engine::current().step(1.0 / 60.0); }
};

struct SlotCase {
    const char* name;
    std::function<void(SlotScene&)> run;
    Journal expected;
};

// The rows are built as static data, before any engine exists, so everything that touches the
// engine stays inside the functions.
const SlotCase slotCases[] = {
    {"AddedHandlersRunInOrderOfAdding",
     [](SlotScene& s) {
         // b goes first although a was created first, so the order in the journal comes from
         // adding and not from creation.
         GameSignals::NextLevel.add(s.b.next());
         GameSignals::NextLevel.add(s.a.next());
         s.raiseNext();
     },
     {"raise", "b", "a"}},
    {"PayloadReachesEveryHandler",
     [](SlotScene& s) {
         PlayerSignals::OnChangedPlayerSpeed.add(s.a.speed());
         PlayerSignals::OnChangedPlayerSpeed.add(s.b.speed());
         PlayerSignals::OnChangedPlayerSpeed(3.0f);
     },
     {"a(3)", "b(3)"}},
    {"DuplicateRegistrationRunsTwice",
     [](SlotScene& s) {
         GameSignals::NextLevel.add(s.a.next());
         GameSignals::NextLevel.add(s.a.next());
         s.raiseNext();
     },
     {"raise", "a", "a"}},
    {"RemoveTakesOutTheLastEqualRegistration",
     [](SlotScene& s) {
         GameSignals::NextLevel.add(s.a.next());
         GameSignals::NextLevel.add(s.b.next());
         GameSignals::NextLevel.add(s.a.next());
         // The slot holds a, b, a. Taking out the last a leaves a, b; taking out the first would
         // leave b, a.
         GameSignals::NextLevel.remove(s.a.next());
         s.raiseNext();
     },
     {"raise", "a", "b"}},
    {"SameMethodOfAnotherObjectIsNotEqual",
     [](SlotScene& s) {
         GameSignals::NextLevel.add(s.a.next());
         GameSignals::NextLevel.remove(s.b.next());
         s.raiseNext();
     },
     {"raise", "a"}},
    {"RemovingAbsentHandlerDoesNothing",
     [](SlotScene& s) {
         GameSignals::NextLevel.remove(s.a.next());
         GameSignals::NextLevel.add(s.b.next());
         // The first removal met an empty slot and this one meets a slot holding only b. Both must
         // leave things as they are.
         GameSignals::NextLevel.remove(s.a.next());
         s.raiseNext();
     },
     {"raise", "b"}},
    {"RaisingEmptySlotDoesNothing",
     [](SlotScene& s) {
         s.raiseNext();
         GameSignals::NextLevel.add(s.a.next());
         GameSignals::NextLevel.remove(s.a.next());
         s.raiseNext();
     },
     {"raise", "raise"}},
    {"HandlerRemovedDuringRaiseDoesNotRunLater",
     [](SlotScene& s) {
         // a runs first and removes b before its turn, so the raise goes on to c. In the second
         // raise the same removal finds nothing and has no effect.
         s.a.duringRaise = [&s] { GameSignals::NextLevel.remove(s.b.next()); };
         GameSignals::NextLevel.add(s.a.next());
         GameSignals::NextLevel.add(s.b.next());
         GameSignals::NextLevel.add(s.c.next());
         s.raiseNext();
         s.raiseNext();
     },
     {"raise", "a", "c", "raise", "a", "c"}},
    {"HandlerAddedDuringRaiseWaitsForTheNext",
     [](SlotScene& s) {
         bool added = false;
         // The flag is captured by value because this function stays with the listener after the
         // script returns, and mutable lets it change between calls. It keeps b from being added
         // once per raise.
         s.a.duringRaise = [&s, added]() mutable {
             if (added) return;
             added = true;
             GameSignals::NextLevel.add(s.b.next());
         };
         GameSignals::NextLevel.add(s.a.next());
         s.raiseNext();
         s.raiseNext();
     },
     {"raise", "a", "raise", "a", "b"}},
    {"ThrowingHandlerIsLoggedAndTheRestRun",
     [](SlotScene& s) {
         GameSignals::NextLevel.add(s.a.throwing());
         GameSignals::NextLevel.add(s.b.next());
         s.raiseNext();
         // a leaves no line of its own, so the log count goes into the journal to show that the
         // exception was caught and recorded once.
         s.journal.push_back("exceptions=" + std::to_string(engine::Log::count(engine::LogLevel::Exception, "a failed")));
     },
     {"raise", "b", "exceptions=1"}},
    {"DestroyedTargetIsNoLongerCalled",
     [](SlotScene& s) {
         GameSignals::NextLevel.add(s.a.next());
         GameSignals::NextLevel.add(s.b.next());
         engine::Engine::current().destroy(s.a.gameObject());
         // c never subscribed: its end must leave the others alone.
         engine::Engine::current().destroy(s.c.gameObject());
         // destroy takes effect with the step, so the raise has to come after it. The count of 1
         // shows that the dead handler was dropped from the slot and not just passed over.
         s.step();
         s.raiseNext();
         s.journal.push_back("count=" + std::to_string(GameSignals::NextLevel.count()));
     },
     {"raise", "b", "count=1"}},
    {"LookupWithNoProviderAnswersEmpty",
     [](SlotScene& s) {
         // With no provider a lookup gives the empty value of its type: 0 for a number and null
         // for a pointer.
         s.askZ();
         s.journal.push_back(PlayerSignals::GetPlayerController() == nullptr ? "controller=null" : "controller=set");
     },
     {"z=0", "controller=null"}},
    {"LookupWithOneProviderAnswersIt",
     [](SlotScene& s) {
         PlayerSignals::GetPlayerZPosition.add(s.a.playerZ());
         s.askZ();
     },
     {"a.asked", "z=10"}},
    {"LookupWithTwoProvidersAnswersTheLastAdded",
     [](SlotScene& s) {
         // Both providers are called in order of adding and the last answer wins, so a's 10 hides
         // b's 20. A provider must therefore expect to be asked even when its answer is not used.
         PlayerSignals::GetPlayerZPosition.add(s.b.playerZ());
         PlayerSignals::GetPlayerZPosition.add(s.a.playerZ());
         s.askZ();
         PlayerSignals::GetPlayerZPosition.remove(s.a.playerZ());
         s.askZ();
     },
     {"b.asked", "a.asked", "z=10", "b.asked", "z=20"}},
    {"LookupSkipsDestroyedProvider",
     [](SlotScene& s) {
         PlayerSignals::GetPlayerZPosition.add(s.b.playerZ());
         PlayerSignals::GetPlayerZPosition.add(s.a.playerZ());
         // a was added last and would decide the answer. Once it is destroyed, b's 20 is returned
         // with no step in between.
         engine::Engine::current().destroyImmediate(s.a.gameObject());
         s.askZ();
     },
     {"b.asked", "z=20"}},
};

// The test library finds this by name and prints the case name in failures; otherwise it would
// fall back to dumping the bytes of the struct.
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }

class SignalSlots : public testing_support::EngineFixture, public ::testing::WithParamInterface<SlotCase> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SignalRegistry::resetAll();
    }
    void TearDown() override {
        // Empties the slots before the engine goes, since they hold handlers bound to listeners
        // living in it.
        engine::SignalRegistry::resetAll();
        EngineFixture::TearDown();
    }
    Listener& listener(const std::string& label, float answer) {
        return engine::GameObject::create(label).addComponent<Listener>(journal, label, answer);
    }

    Journal journal;
};

TEST_P(SignalSlots, Behave) {
    // Braces evaluate from left to right, so a, b and c are created in that order. Their answers
    // 10, 20 and 30 tell the providers apart.
    SlotScene scene{journal, listener("a", 10), listener("b", 20), listener("c", 30)};
    GetParam().run(scene);
    EXPECT_EQ(journal, GetParam().expected);
}

// Row names become test names, so they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, SignalSlots, ::testing::ValuesIn(slotCases),
                         [](const ::testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.name); });

}  // namespace
