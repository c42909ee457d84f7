/*
 * Checks an event that runs its handlers in groups, by ascending order number, and the related
 * facades and request slots. Test handlers write to a shared journal, which a test compares with
 * the expected sequence of starts and ends. Gated handlers stay suspended until their gate is
 * opened and a frame is stepped, which lets a test look at or change the event in the middle of a
 * raise.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/action_result_multi.h"
#include "core/action_result_single.h"
#include "core/action_sorted_multi.h"
#include "core/action_sorted_single.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/wait.h"
#include "support/engine_fixture.h"

namespace {

using kelvaro::ActionSorted;
using kelvaro::TaskDelegate;
using Journal = std::vector<std::string>;

// Handlers that note when they start and end and can be held open by a gate.
class Handlers {
public:
    explicit Handlers(Journal& journal) : _journal(journal) {}

    TaskDelegate<int> instant(const std::string& name) {
        return TaskDelegate<int>::callable(key(name), [this, name](int v) -> engine::Task<> {
            _journal.push_back(name + "(" + std::to_string(v) + ")");
            return engine::Task<>::completed();
        });
    }
    TaskDelegate<int> gated(const std::string& name) {
        return TaskDelegate<int>::callable(key(name), [this, name](int) { return runGated(this, name); });
    }
    TaskDelegate<int> failing(const std::string& name) {
        return TaskDelegate<int>::callable(key(name), [this, name](int) { return runFailing(this, name); });
    }
    TaskDelegate<int> throwingAtStart(const std::string& name) {
        // No co_await here, so this is a plain function: the exception leaves the call itself and
        // no task exists to hold it, unlike in runFailing.
        return TaskDelegate<int>::callable(key(name), [this, name](int) -> engine::Task<> {
            _journal.push_back(name + ".throws");
            throw std::runtime_error(name + " threw before returning a task");
        });
    }
    // Sets a flag and resumes nothing; a waiting handler sees it when the next frame is stepped.
    // The gate then stays open for later runs too.
    void open(const std::string& name) { _gates[name] = true; }

private:
    // A coroutine keeps its parameters in its own frame, so the self pointer and the copied name
    // stay usable while it is suspended, whatever happens to the lambda that called it.
    static engine::Task<> runGated(Handlers* self, std::string name) {
        self->_journal.push_back(name + ".start");
        while (!self->_gates[name]) co_await engine::nextFrame();
        self->_journal.push_back(name + ".end");
    }
    static engine::Task<> runFailing(Handlers* self, std::string name) {
        self->_journal.push_back(name + ".start");
        co_await engine::nextFrame();
        throw std::runtime_error(name + " failed");
    }
    // Distinct targets give distinct identities to handlers of the same lambda type.
    const void* key(const std::string& name) { return &_keys[name]; }

    Journal& _journal;
    std::map<std::string, bool> _gates;
    std::map<std::string, char> _keys;
};

class OrderedEvent : public testing_support::EngineFixture {
protected:
    // Declared before handlers, which keeps a reference to it.
    Journal journal;
    Handlers handlers{journal};
    ActionSorted<int> event;
};

// Order 5 is registered first yet runs last: -10, then 0, then 5. Handlers sharing an order start
// together, in the order they were registered.
TEST_F(OrderedEvent, GroupsRunInAscendingOrderAndWaitForEachOther) {
    event.Register(true, handlers.gated("five"), 5, false);
    event.Register(true, handlers.gated("minusTen"), -10, false);
    event.Register(true, handlers.gated("zeroA"), 0, false);
    event.Register(true, handlers.gated("zeroB"), 0, false);
    auto raise = event.Invoke(1);
    EXPECT_EQ(journal, (Journal{"minusTen.start"}));
    handlers.open("minusTen");
    step();
    EXPECT_EQ(journal, (Journal{"minusTen.start", "minusTen.end", "zeroA.start", "zeroB.start"}));
    handlers.open("zeroA");
    step(2);
    EXPECT_EQ(journal.back(), "zeroA.end") << "five waits for both order-0 handlers";
    handlers.open("zeroB");
    step();
    EXPECT_EQ(journal.back(), "five.start");
    handlers.open("five");
    step();
    EXPECT_TRUE(raise.isSucceeded());
}

// The failure comes one frame after the start, inside the task, so the raise logs it, goes on to
// order 0 and still succeeds.
TEST_F(OrderedEvent, AFailingHandlerIsLoggedAndLaterGroupsRun) {
    event.Register(true, handlers.failing("bad"), -10, false);
    event.Register(true, handlers.instant("good"), 0, false);
    auto raise = event.Invoke(3);
    step(2);
    EXPECT_TRUE(raise.isSucceeded());
    EXPECT_EQ(journal, (Journal{"bad.start", "good(3)"}));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception, "bad failed"), 1u);
}

// Here the exception comes from the handler call, not from a task, so the raise fails at once,
// with no frame stepped. The gated handler is registered first so that it has already started by
// then.
TEST_F(OrderedEvent, AHandlerThrowingBeforeItReturnsEndsTheRaise) {
    event.Register(true, handlers.gated("running"), 0, false);
    event.Register(true, handlers.throwingAtStart("thrower"), 0, false);
    event.Register(true, handlers.instant("later"), 1, false);
    auto raise = event.Invoke(0);
    EXPECT_TRUE(raise.isFailed());
    handlers.open("running");
    step(2);
    EXPECT_EQ(journal, (Journal{"running.start", "thrower.throws", "running.end"}))
        << "the group's started handler keeps running; later groups do not";
}

TEST_F(OrderedEvent, DuplicateHandlersRunOncePerGroup) {
    auto h = handlers.instant("h");
    event.Register(true, h, 0, false);
    event.Register(true, h, 0, false);
    auto once = event.Invoke(1);
    EXPECT_EQ(journal, (Journal{"h(1)"}));
    // Duplicates are dropped within an order, not across orders: Invoke(2) calls h once for order
    // 0 and once for order 7.
    event.Register(true, h, 7, false);
    auto twice = event.Invoke(2);
    EXPECT_EQ(journal, (Journal{"h(1)", "h(2)", "h(2)"}));
}

TEST_F(OrderedEvent, UnregisteringTheLastHandlerRemovesItsOrder) {
    auto first = handlers.instant("first");
    event.Register(true, first, 0, false);
    event.Register(true, handlers.instant("second"), 4, false);
    event.Register(false, first, 0, false);
    event.Register(false, first, 99, false);  // a missing order changes nothing
    EXPECT_FALSE(event.sortedList.contains(0));
    auto t = event.InvokeFirst(5);
    EXPECT_EQ(journal, (Journal{"second(5)"}));
}

TEST_F(OrderedEvent, InvokeFirstAndLastPickTheEnds) {
    event.Register(true, handlers.instant("lowFirst"), -1, false);
    event.Register(true, handlers.instant("lowLast"), -1, false);
    event.Register(true, handlers.instant("highFirst"), 3, false);
    event.Register(true, handlers.instant("highLast"), 3, false);
    // The lowest order is -1 and its first registered handler is lowFirst; the highest is 3 and
    // its last is highLast. The other two stay silent.
    auto a = event.InvokeFirst(1);
    auto b = event.InvokeLast(2);
    EXPECT_EQ(journal, (Journal{"lowFirst(1)", "highLast(2)"}));
}

TEST_F(OrderedEvent, InvokeFirstPassesFailuresToTheCaller) {
    event.Register(true, handlers.failing("bad"), 0, false);
    // Unlike Invoke, which logs a failed task and succeeds, this returns a task that carries the
    // exception.
    auto t = event.InvokeFirst(0);
    step();
    EXPECT_TRUE(t.isFailed());
    EXPECT_EQ(engine::Log::describe(t.error()), "bad failed");
}

TEST_F(OrderedEvent, MutationDuringARaise) {
    event.Register(true, handlers.gated("gate"), 0, false);
    event.Register(true, handlers.instant("waiting"), 5, false);
    auto removed = handlers.instant("removed");
    event.Register(true, removed, 5, false);
    auto raise = event.Invoke(9);
    // During the raise: join a group that has not had its turn, leave one, add a new order and
    // join the group that is running.
    event.Register(true, handlers.instant("joinedWaiting"), 5, false);
    event.Register(false, removed, 5, false);
    event.Register(true, handlers.instant("newOrder"), 3, false);
    event.Register(true, handlers.instant("joinedRunning"), 0, false);
    handlers.open("gate");
    step();
    // The orders to visit are settled when the raise starts, so order 3 is left out although it
    // lies between 0 and 5. A group's handlers are read when its turn comes: order 5 has gained
    // joinedWaiting and lost removed, while order 0 had already started without joinedRunning.
    EXPECT_EQ(journal, (Journal{"gate.start", "gate.end", "waiting(9)", "joinedWaiting(9)"}));
}

TEST_F(OrderedEvent, ClearOrderDuringARaiseEmptiesThatGroup) {
    event.Register(true, handlers.gated("gate"), 0, false);
    event.Register(true, handlers.instant("cleared"), 1, false);
    auto raise = event.Invoke(0);
    event.ClearOrder(1);
    handlers.open("gate");
    step();
    EXPECT_EQ(journal, (Journal{"gate.start", "gate.end"}));
    EXPECT_TRUE(raise.isSucceeded());
}

TEST_F(OrderedEvent, BufferedRaiseReachesLateSubscribersThatAskForIt) {
    // No handler exists yet, and true stores the 7. A later Register with true as its last
    // argument calls the handler with it during registration; with false the handler is not called
    // for the stored value.
    auto raise = event.Invoke(7, true);
    event.Register(true, handlers.instant("withBuffer"), 0, true);
    event.Register(true, handlers.instant("withoutBuffer"), 1, false);
    EXPECT_EQ(journal, (Journal{"withBuffer(7)"}));
    event.Clear();
    EXPECT_TRUE(event.hasBuffer) << "clearing orders keeps the buffer";
    event.ClearBuffer();
    EXPECT_FALSE(event.hasBuffer);
    EXPECT_EQ(event.GetBuffer(), 0);
}

TEST_F(OrderedEvent, EmptyEventCompletesAtOnce) {
    EXPECT_TRUE(event.Invoke(1).isSucceeded());
    EXPECT_TRUE(event.InvokeFirst(1).isSucceeded());
    EXPECT_TRUE(event.InvokeLast(1).isSucceeded());
    // Makes a group without handlers, so InvokeFirst has an order but nothing to call.
    event.TryCreateOrder(2);
    EXPECT_TRUE(event.InvokeFirst(1).isSucceeded());
    event.TryRemoveOrder(2);
    EXPECT_TRUE(event.sortedList.empty());
}

TEST_F(OrderedEvent, HandlersOfDestroyedComponentsAreSkipped) {
    struct Listener : engine::Component {
        engine::Task<> OnValue(int) {
            ++calls;
            co_return;
        }
        int calls = 0;
    };
    auto& go = engine::GameObject::create("listener");
    auto& listener = go.addComponent<Listener>();
    // The test never unregisters this delegate; once the object is destroyed, the second raise has
    // to complete without calling it.
    event.Register(true, TaskDelegate<int>::bind<&Listener::OnValue>(listener), 0, false);
    auto first = event.Invoke(1);
    EXPECT_EQ(listener.calls, 1);
    e().destroyImmediate(go);
    auto second = event.Invoke(1);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_TRUE(second.isSucceeded());
}

TEST_F(OrderedEvent, MultiViewFacadeCreatesViewsWithTheDefaultBuffer) {
    // 11 is the buffer a view receives when it is first asked for; setting 5 changes the view
    // fresh until ClearAll drops it.
    kelvaro::ActionSortedMulti<int> multi(11);
    EXPECT_EQ(multi.GetBuffer("fresh"), 11);
    multi.SetBuffer(5, "fresh");
    multi.Register(true, handlers.instant("client"), "Client");
    auto t = multi.Invoke(2);
    EXPECT_EQ(journal, (Journal{"client(2)"}));
    multi.ClearAll();
    EXPECT_EQ(multi.GetBuffer("fresh"), 11) << "after ClearAll the view is created again";
    auto none = multi.Invoke(3);
    EXPECT_EQ(journal.size(), 1u);

    kelvaro::ActionSortedMulti<int> unbuffered;
    EXPECT_FALSE(unbuffered.GetActionSorted("x").hasBuffer);
}

TEST_F(OrderedEvent, SingleViewFacadeServesEveryViewId) {
    kelvaro::ActionSortedSingle<int> single(4);
    // The view id is accepted but makes no difference: a handler for SomeView answers a raise for
    // OtherView.
    single.Register(true, handlers.instant("a"), "SomeView", 0, false);
    auto t = single.Invoke(8, "OtherView");
    EXPECT_EQ(journal, (Journal{"a(8)"}));
    EXPECT_EQ(single.GetBuffer("AnyView"), 4);
    single.ClearAll();
    auto none = single.Invoke(9);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(OrderedEvent, RequestSlotWithoutProviderYieldsDefaultAndLogs) {
    kelvaro::ActionResultSingle<int, std::string> slot;
    // With no provider the slot logs an error and returns a completed task holding the default
    // int, 0, so the caller sees no failure.
    auto answer = slot.Invoke("q");
    ASSERT_TRUE(answer.isSucceeded());
    EXPECT_EQ(answer.result(), 0);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "task is null!, returns default(R)"), 1u);

    slot.Set([](std::string q) { return engine::Task<int>::fromResult(static_cast<int>(q.size())); });
    EXPECT_EQ(slot.Invoke("four").result(), 4);
    slot.ClearView();
    EXPECT_EQ(slot.Invoke("four").result(), 0);

    kelvaro::ActionResultMulti<bool, int> multi;
    multi.Set([](int v) { return engine::Task<bool>::fromResult(v > 0); }, "A");
    EXPECT_TRUE(multi.Invoke(1, "A").result());
    // Providers are kept per view: B has none, so the answer is the default false although 1 > 0
    // holds.
    EXPECT_FALSE(multi.Invoke(1, "B").result());
}

TEST_F(OrderedEvent, RequestSlotPassesProviderFailures) {
    kelvaro::ActionResult<int, int> slot;
    // Throws before a task exists; Invoke turns this into a failed task, so the exception does not
    // leave the call.
    slot.Set([](int) -> engine::Task<int> { throw std::runtime_error("provider broke"); });
    auto answer = slot.Invoke(1);
    EXPECT_TRUE(answer.isFailed());
    EXPECT_EQ(engine::Log::describe(answer.error()), "provider broke");
}

}  // namespace
