/*
 * Checks the ExtTask waits by stepping the engine frame by frame and looking at when each task
 * finishes. The cases cover frame counts, scaled and unscaled seconds, polled predicates,
 * failures, cancellation through the global token and the destruction of a waiting component. The
 * expected numbers rest on a step of one sixtieth of a second, so 100 ms is six frames. Waits that
 * have nothing to wait for finish inside the call that starts them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ext_task.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/when_all.h"
#include "support/engine_fixture.h"

namespace {

using kelvaro::ExtTask;

class Waits : public testing_support::EngineFixture {
protected:
    // The frame in which `task` completed, stepping at most `limit` frames.
    int frameOfCompletion(const engine::Task<>& task, int limit = 600) {
        // The limit keeps a wait that never ends from hanging the test; the result is then -1.
        for (int i = 0; i < limit && !task.isDone(); ++i) step();
        return task.isDone() ? e().clock().frameCount() : -1;
    }
};

struct FrameWaitCase {
    // Zero and negative delays end in the starting frame 3, while a delay of 5 ends in frame 3 + 5
    // = 8.
    int delayFrames;
    int expectedFrame;  // started in frame 3
};

class WaitFramesCases : public Waits, public ::testing::WithParamInterface<FrameWaitCase> {};

TEST_P(WaitFramesCases, EndAtTheFrameTheyName) {
    step(3);
    auto t = ExtTask::WaitFrames(GetParam().delayFrames);
    EXPECT_EQ(frameOfCompletion(t), GetParam().expectedFrame);
}

INSTANTIATE_TEST_SUITE_P(ExtTask, WaitFramesCases,
                         ::testing::Values(FrameWaitCase{-2, 3}, FrameWaitCase{0, 3}, FrameWaitCase{1, 4},
                                           FrameWaitCase{5, 8}));

TEST_F(Waits, ZeroFramesEndsBeforeTheNextStatementAndRunsTheCall) {
    int calls = 0;
    auto t = ExtTask::WaitFrames(0, 1, [&] { ++calls; });
    EXPECT_TRUE(t.isSucceeded());
    EXPECT_EQ(calls, 1);
}

TEST_F(Waits, ZeroSecondsStillWaitsForTheNextFrame) {
    step();
    auto t = ExtTask::WaitSeconds(0);
    EXPECT_FALSE(t.isDone());
    // The wait began in frame 1, so even zero seconds ends one frame later, unlike WaitFrames(0).
    EXPECT_EQ(frameOfCompletion(t), 2);
}

TEST_F(Waits, ScaledSecondsStandStillWhileTimeScaleIsZero) {
    e().setTimeScale(0.0f);
    auto scaled = ExtTask::WaitSeconds(1);
    auto unscaled = ExtTask::WaitSeconds(1, true);
    step(120);
    EXPECT_FALSE(scaled.isDone());
    EXPECT_TRUE(unscaled.isDone());
    e().setTimeScale(1.0f);
    // Counting starts only now, because the 120 frames at time scale 0 added nothing to the scaled
    // wait. Sixty frames make exactly one second, and the strict comparison needs one more.
    const int resumedAt = e().clock().frameCount();
    const int doneAt = frameOfCompletion(scaled);
    EXPECT_EQ(doneAt - resumedAt, 61) << "one second of game time, compared strictly";
}

TEST_F(Waits, ScaledSecondsStretchUnderTheTimeScale) {
    e().setTimeScale(0.5f);
    auto t = ExtTask::WaitSeconds(1);
    const int doneAt = frameOfCompletion(t);
    // At half speed one second of game time takes 120 frames; the upper bound leaves room for the
    // strict comparison and for rounding.
    EXPECT_GE(doneAt, 120);
    EXPECT_LE(doneAt, 122);
}

TEST_F(Waits, UntilAlreadyTrueCompletesSynchronouslyAfterItsCall) {
    std::vector<std::string> order;
    auto t = ExtTask::WaitUntil([] { return true; }, 100, [&] { order.push_back("call"); });
    order.push_back("next statement");
    EXPECT_TRUE(t.isSucceeded());
    EXPECT_EQ(order, (std::vector<std::string>{"call", "next statement"}));
}

TEST_F(Waits, UntilPollsEverySleepOfRealTime) {
    int polls = 0;
    bool open = false;
    auto t = ExtTask::WaitUntil([&] {
        ++polls;
        return open;
    });
    step(5);
    EXPECT_EQ(polls, 1) << "100 ms is six frames at 60 per second";
    step();
    EXPECT_EQ(polls, 2);
    // Opening the gate wakes nobody. The wait sees it at its next poll, six frames after the last
    // one.
    open = true;
    step(5);
    EXPECT_FALSE(t.isDone());
    step();
    EXPECT_TRUE(t.isSucceeded());
    EXPECT_EQ(polls, 3);
}

TEST_F(Waits, ANonPositiveSleepWaitsAFrameInsteadOfSpinning) {
    int polls = 0;
    // The first poll happens inside the call and one more in each frame, so the third poll
    // succeeds after two steps.
    auto t = ExtTask::WaitUntil([&] { return ++polls >= 3; }, 0);
    EXPECT_EQ(polls, 1);
    step(2);
    EXPECT_TRUE(t.isSucceeded());
}

TEST_F(Waits, PredicateAndCallFailuresFailTheWait) {
    // This predicate throws during the first poll, inside the call, yet the exception has to end
    // up in the task instead of reaching the caller.
    auto badPredicate = ExtTask::WaitUntil([]() -> bool { throw std::runtime_error("predicate broke"); });
    auto badCall = ExtTask::WaitFrames(1, 1, [] { throw std::runtime_error("call broke"); });
    step();
    EXPECT_EQ(engine::Log::describe(badPredicate.error()), "predicate broke");
    EXPECT_EQ(engine::Log::describe(badCall.error()), "call broke");
}

// The coroutine keeps only a reference to the journal, so the journal must outlive the wait.
engine::Task<> noteAfterWait(std::vector<std::string>& journal, float seconds) {
    co_await ExtTask::WaitSeconds(seconds);
    journal.push_back("after wait");
}

TEST_F(Waits, ResetGlobalTokenCancelsPendingWaits) {
    std::vector<std::string> journal;
    auto pending = noteAfterWait(journal, 5);
    step();
    ExtTask::ResetGlobalToken();
    step();
    EXPECT_TRUE(pending.isCancelled());
    // A wait started after the reset has to use the new token, so it finishes normally.
    auto later = noteAfterWait(journal, 0.1f);
    step(10);
    EXPECT_TRUE(later.isSucceeded());
    // 400 frames are well past the five seconds (300 frames) of the cancelled wait, which would
    // have added a second entry by now.
    step(400);
    EXPECT_EQ(journal, (std::vector<std::string>{"after wait"}));
}

TEST_F(Waits, ResetGlobalTokenInBatchModeCancelsNothing) {
    e().setBatchMode(true);
    auto pending = ExtTask::WaitSeconds(0.5f);
    ExtTask::ResetGlobalToken();
    // Half a second is 30 frames, so 40 are enough for the untouched wait to finish.
    step(40);
    EXPECT_TRUE(pending.isSucceeded());
}

TEST_F(Waits, CaptureErrorsLogsEveryInnerFailureAndEndsNormally) {
    // The message is taken by value so that the coroutine owns it across the wait.
    auto fail = [](std::string m) -> engine::Task<> {
        co_await ExtTask::WaitFrames(1);
        throw std::runtime_error(m);
    };
    std::vector<engine::Task<>> tasks;
    tasks.push_back(fail("one"));
    tasks.push_back(fail("two"));
    auto captured = ExtTask::CaptureErrors(engine::whenAll(std::move(tasks)));
    step();
    EXPECT_TRUE(captured.isSucceeded());
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception, "one"), 1u);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception, "two"), 1u);

    auto cancelled = ExtTask::CaptureErrors([]() -> engine::Task<> {
        throw engine::OperationCancelled();
        // This line is never reached, but it makes the lambda a coroutine. Without it the
        // exception would be thrown before CaptureErrors was even called.
        co_return;
    }());
    EXPECT_TRUE(cancelled.isSucceeded());
    // The count is still two, so the cancellation was swallowed without a log entry.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception), 2u);
}

// Owner destroyed mid-wait: the statement after the wait never runs, and the predicate, which
// reads the destroyed component, is never called again.
class Poller : public engine::Component {
public:
    engine::Task<> WaitForReady(std::vector<std::string>& journal) {
        co_await ExtTask::WaitUntil([this] { return ready; });
        journal.push_back("after wait");
    }
    bool ready = false;
};

TEST_F(Waits, OwnerDestroyedMidWaitStopsThePollToo) {
    std::vector<std::string> journal;
    auto& go = engine::GameObject::create("poller");
    auto& poller = go.addComponent<Poller>();
    auto t = poller.WaitForReady(journal);
    // Seven frames are past the poll in frame 6, so the wait is asleep until frame 12 when its
    // owner is destroyed.
    step(7);
    e().destroy(go);
    step(30);  // the component's memory is freed; a stray poll would be a use after free
    EXPECT_TRUE(t.isCancelled());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(e().tasks().waitingCount(), 0u);
}

}  // namespace
