/*
 * Pins down how coroutine tasks start, wait, finish and fail, and what becomes of them when the
 * component they are bound to is destroyed. A task runs at once up to its first wait and is
 * resumed by later engine steps. Member coroutines of a component, and flows that take one by
 * reference, are cancelled with it. The tests note progress in a shared journal, step frames and
 * compare, so the order of events counts as much as their presence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "engine/tasks/wait.h"
#include "engine/tasks/when_all.h"
#include "support/engine_fixture.h"

namespace {

using Journal = std::vector<std::string>;

class Tasks : public testing_support::EngineFixture {
protected:
    Journal journal;
};

// The label is taken by value so that the coroutine frame owns its copy across the waits. With 0
// frames the task would finish inside the call.
engine::Task<> framesThenNote(Journal& journal, int frames, std::string label) {
    journal.push_back(label + ".begin");
    for (int i = 0; i < frames; ++i) co_await engine::nextFrame();
    journal.push_back(label + ".end");
}

engine::Task<int> answerAfterAFrame() {
    co_await engine::nextFrame();
    co_return 42;
}

// Waits first so that the exception is thrown in a resumed step and not during the call.
engine::Task<> failAfterAFrame(std::string message) {
    co_await engine::nextFrame();
    throw std::runtime_error(message);
}

// A component whose member coroutines are bound to it.
class Waiter : public engine::Component {
public:
    explicit Waiter(Journal& journal) : _journal(journal) {}

    // The loop reads a member after each resume, so resuming it once the component is freed would
    // touch dead memory.
    engine::Task<> WaitForFlag() {
        _journal.push_back("waiting");
        while (!flag) co_await engine::nextFrame();
        _journal.push_back("after wait");  // must never run once this component is gone
    }
    engine::Task<> DestroyOwnObjectThenWait() {
        co_await engine::nextFrame();
        // Destroying the owner does not cut off the step under way. The coroutine runs on to its
        // next wait and ends there.
        engine::Engine::current().destroyImmediate(gameObject());
        _journal.push_back("still running the current step");
        co_await engine::nextFrame();
        _journal.push_back("resumed after own destruction");
    }
    // Two waits, so that a test can destroy the owner between them.
    engine::Task<int> Answer() {
        co_await engine::nextFrame();
        co_await engine::nextFrame();
        co_return 7;
    }

    bool flag = false;

private:
    Journal& _journal;
};

// Takes the waiter by pointer, so this flow is not bound to it.
engine::Task<> awaitAnswer(Waiter* waiter, Journal& journal) {
    // A cancelled Answer arrives here as OperationCancelled. It is caught, so this flow itself
    // ends normally.
    try {
        const int v = co_await waiter->Answer();
        journal.push_back("answer " + std::to_string(v));
    } catch (const engine::OperationCancelled&) {
        journal.push_back("cancelled");
    }
}

TEST_F(Tasks, StartEagerlyAndResumeInTheTaskPhase) {
    auto task = framesThenNote(journal, 2, "t");
    EXPECT_EQ(journal, (Journal{"t.begin"}));
    step();
    // Two waits need two steps, so the task is still open after the first.
    EXPECT_FALSE(task.isDone());
    step();
    EXPECT_TRUE(task.isSucceeded());
    EXPECT_EQ(journal, (Journal{"t.begin", "t.end"}));
}

TEST_F(Tasks, ResultsAndFailuresReachTheAwaiter) {
    auto chained = [](Journal& j) -> engine::Task<> {
        j.push_back("got " + std::to_string(co_await answerAfterAFrame()));
        try {
            co_await failAfterAFrame("bad");
        } catch (const std::runtime_error& e) {
            j.push_back(std::string("caught ") + e.what());
        }
    };
    auto task = chained(journal);
    step(3);
    EXPECT_TRUE(task.isSucceeded());
    EXPECT_EQ(journal, (Journal{"got 42", "caught bad"}));
    // Both exceptions were thrown into an awaiter that could catch them, so none is logged.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception), 0u);
}

TEST_F(Tasks, ADroppedTaskRunsOnAndItsFailureIsLogged) {
    { auto dropped = framesThenNote(journal, 3, "dropped"); }
    { auto failing = failAfterAFrame("nobody awaits me"); }
    // Both handles are gone, but the tasks run on and are counted as detached until they finish.
    EXPECT_EQ(e().tasks().detachedCount(), 2u);
    step(3);
    EXPECT_EQ(journal, (Journal{"dropped.begin", "dropped.end"}));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception, "nobody awaits me"), 1u);
    EXPECT_EQ(e().tasks().detachedCount(), 0u);
}

TEST_F(Tasks, AnAwaitedFailureIsNotLoggedTwice) {
    auto task = failAfterAFrame("seen");
    step();
    ASSERT_TRUE(task.isFailed());
    EXPECT_NE(task.error(), nullptr);
    // Drops the failed task after its error was looked at. Unlike a failure nobody saw, this one
    // must not be logged.
    task = engine::Task<>();
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception), 0u);
}

TEST_F(Tasks, OwnerDestroyedMidWaitNeverResumes) {
    auto& go = engine::GameObject::create("owner");
    auto& waiter = go.addComponent<Waiter>(journal);
    auto task = waiter.WaitForFlag();
    step(2);
    e().destroyImmediate(go);
    waiter.flag = true;  // would let it through, were it ever resumed; freed at the frame's end
    step(3);
    EXPECT_TRUE(task.isCancelled());
    EXPECT_EQ(journal, (Journal{"waiting"}));
    EXPECT_EQ(e().tasks().waitingCount(), 0u);
}

TEST_F(Tasks, DroppedOwnerBoundTaskDiesWithItsOwner) {
    auto& go = engine::GameObject::create("owner");
    auto& waiter = go.addComponent<Waiter>(journal);
    waiter.WaitForFlag().forget();
    step();
    e().destroyImmediate(go);
    // The count falls within the destroy call itself, with no frame stepped in between.
    EXPECT_EQ(e().tasks().detachedCount(), 0u);
    step(2);
    EXPECT_EQ(journal, (Journal{"waiting"}));
}

TEST_F(Tasks, ATaskThatDestroysItsOwnerStopsAtItsNextWait) {
    auto& go = engine::GameObject::create("owner");
    auto& waiter = go.addComponent<Waiter>(journal);
    waiter.DestroyOwnObjectThenWait().forget();
    // Four steps go well past both waits, so a wrong resume would have left its note.
    step(4);
    EXPECT_EQ(journal, (Journal{"still running the current step"}));
}

TEST_F(Tasks, TaskForAnOwnerAlreadyGoneNeverRuns) {
    auto& go = engine::GameObject::create("owner");
    auto& waiter = go.addComponent<Waiter>(journal);
    e().destroyImmediate(go);
    auto task = waiter.WaitForFlag();  // the component's memory lives until the frame ends
    // Tasks normally start eagerly, but here not even "waiting" is noted: the task is cancelled
    // before its body runs.
    EXPECT_TRUE(task.isCancelled());
    EXPECT_TRUE(journal.empty());
    step();
}

TEST_F(Tasks, AwaiterOfAKilledTaskIsCancelled) {
    auto& go = engine::GameObject::create("owner");
    auto& waiter = go.addComponent<Waiter>(journal);
    auto outer = awaitAnswer(&waiter, journal);
    // One step leaves Answer between its two waits, so the destruction hits it with an awaiter
    // attached.
    step();
    e().destroyImmediate(go);
    step(3);
    EXPECT_TRUE(outer.isSucceeded());
    EXPECT_EQ(journal, (Journal{"cancelled"}));
}

TEST_F(Tasks, AwaiterGetsTheOwnersAnswerWhileItLives) {
    auto& waiter = engine::GameObject::create("owner").addComponent<Waiter>(journal);
    auto outer = awaitAnswer(&waiter, journal);
    // The second step both finishes Answer and resumes its awaiter, with no extra frame in
    // between.
    step(2);
    EXPECT_EQ(journal, (Journal{"answer 7"}));
}

TEST_F(Tasks, AChildDiesWithTheFrameAwaitingIt) {
    // Does two jobs: the value counts the child's resumes, and the use count shows how many
    // holders are still alive.
    auto bound = std::make_shared<int>(0);
    auto child = [](std::shared_ptr<int> counter, Journal& j) -> engine::Task<> {
        for (;;) {
            co_await engine::nextFrame();
            ++*counter;
            if (*counter > 100) j.push_back("never");
        }
    };
    auto& go = engine::GameObject::create("owner");
    auto& waiter = go.addComponent<Waiter>(journal);
    // A bound flow awaiting an unbound child: destroying the owner destroys both.
    auto parent = [](Waiter& /*owner*/, std::shared_ptr<int> counter, Journal& j,
                     decltype(child)& make) -> engine::Task<> { co_await make(counter, j); };
    auto task = parent(waiter, bound, journal, child);
    step(2);
    EXPECT_EQ(*bound, 2);
    e().destroyImmediate(go);
    step(3);
    EXPECT_EQ(*bound, 2);
    // The parent's and the child's frames each held a copy, so 1 means that only the test's own is
    // left.
    EXPECT_EQ(bound.use_count(), 1) << "the child's frame was freed";
    EXPECT_TRUE(task.isCancelled());
}

TEST_F(Tasks, WhenAllWaitsForEveryTaskAndKeepsEveryFailure) {
    std::vector<engine::Task<>> tasks;
    tasks.push_back(framesThenNote(journal, 1, "a"));
    tasks.push_back(failAfterAFrame("first"));
    tasks.push_back(framesThenNote(journal, 3, "b"));
    tasks.push_back(failAfterAFrame("second"));
    auto all = engine::whenAll(std::move(tasks));
    // After two steps the one-frame tasks are done, two of them failed, but "b" needs three. The
    // failures must not end the wait early.
    step(2);
    EXPECT_FALSE(all.isDone());
    step();
    ASSERT_TRUE(all.isFailed());
    try {
        std::rethrow_exception(all.error());
    } catch (const engine::AggregateError& aggregate) {
        // Failures are kept in the order of the tasks in the vector.
        ASSERT_EQ(aggregate.inner().size(), 2u);
        EXPECT_EQ(engine::Log::describe(aggregate.inner()[0]), "first");
        EXPECT_EQ(engine::Log::describe(aggregate.inner()[1]), "second");
    }
    auto none = engine::whenAll(std::vector<engine::Task<>>{});
    // With nothing to wait for, the result is there at once, without a step.
    EXPECT_TRUE(none.isSucceeded());
}

TEST_F(Tasks, RealtimeSleepResumesAtTheFirstFrameAfterIt) {
    auto sleeper = [](Journal& j) -> engine::Task<> {
        co_await engine::sleepRealtime(0.1);
        j.push_back("woke");
    };
    auto task = sleeper(journal);
    // At 1/60 s a frame, five frames make about 0.083 s, short of the 0.1 s; the sixth reaches it.
    step(5);
    EXPECT_TRUE(journal.empty());
    step();
    EXPECT_EQ(journal, (Journal{"woke"}));
}

TEST_F(Tasks, StopRequestEndsAWaitWithCancellation) {
    std::stop_source source;
    auto sleeper = [](std::stop_token token) -> engine::Task<> { co_await engine::sleepRealtime(10.0, token); };
    auto task = sleeper(source.get_token());
    step();
    // The request takes effect with the next step. Without it the sleep would last 600 frames.
    source.request_stop();
    step();
    EXPECT_TRUE(task.isCancelled());
}

TEST_F(Tasks, ShutdownFreesEverythingStillWaiting) {
    auto counter = std::make_shared<int>(0);
    // Each frame keeps its own copy of the pointer, so the use count tells how many frames are
    // alive.
    auto forever = [](std::shared_ptr<int> /*keepsAlive*/) -> engine::Task<> {
        for (;;) co_await engine::sleepRealtime(1.0);
    };
    forever(counter).forget();
    auto held = forever(counter);
    engine::GameObject::create("x").addComponent<Waiter>(journal).WaitForFlag().forget();
    step();
    // The test's own copy, the forgotten task's and the held task's.
    EXPECT_EQ(counter.use_count(), 3);
    engine.reset();
    EXPECT_EQ(counter.use_count(), 2) << "the detached frame is freed by the shutdown";
    // The held task's frame belongs to its handle, so it outlives the engine and is freed only
    // when the handle is replaced.
    held = engine::Task<>();
    EXPECT_EQ(counter.use_count(), 1);
}

}  // namespace
