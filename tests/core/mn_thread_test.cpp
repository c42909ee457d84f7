/*
 * Checks the two ways MnThread::ExecuteInThread runs an action: queued for a pump that drains on
 * the main thread as frames are stepped, or, when the second argument is false, on a thread of its
 * own. The pump exists only between the engine's startUp and quit, so actions queued outside that
 * span stay unrun.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "core/mn_thread.h"
#include "support/engine_fixture.h"

namespace {

using kelvaro::MnThread;

class MainThreadQueue : public testing_support::EngineFixture {};

TEST_F(MainThreadQueue, WorkerActionsRunOnTheMainThreadWithinAFrame) {
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> ran{false};
    std::thread::id ranOn;
    std::thread worker([&] {
        MnThread::ExecuteInThread([&] {
            ranOn = std::this_thread::get_id();
            ran = true;
        });
    });
    // Joining first makes sure the action is already queued before frames are stepped.
    worker.join();
    step(3);
    EXPECT_FALSE(ran) << "queued actions wait for the pump, which starts after the first scene loads";

    e().startUp();
    step();
    EXPECT_TRUE(ran);
    EXPECT_EQ(ranOn, mainThread);
}

TEST_F(MainThreadQueue, AFailingActionIsLoggedAndThePumpGoesOn) {
    e().startUp();
    std::vector<int> order;
    MnThread::ExecuteInThread([&] {
        order.push_back(1);
        MnThread::ExecuteInThread([&] { order.push_back(3); });  // queued while draining: same drain
    });
    // The first action adds 3 behind everything queued here, so reaching it means the drain got
    // past both this throw and the null action: 1, 2, 3 in one step.
    MnThread::ExecuteInThread([] { throw std::runtime_error("queued action broke"); });
    MnThread::ExecuteInThread([&] { order.push_back(2); });
    MnThread::ExecuteInThread(nullptr);
    step();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception, "queued action broke"), 1u);
    MnThread::ExecuteInThread([&] { order.push_back(4); });
    step();
    EXPECT_EQ(order.back(), 4);
}

TEST_F(MainThreadQueue, ThePumpEndsWhenTheApplicationQuits) {
    e().startUp();
    step();
    e().quit();
    step(2);
    bool ran = false;
    MnThread::ExecuteInThread([&] { ran = true; });
    step(2);
    EXPECT_FALSE(ran);
    // The pump's own wait must be gone as well, not merely idle.
    EXPECT_EQ(e().tasks().waitingCount(), 0u);
}

TEST_F(MainThreadQueue, OffTheMainThreadRunsOnANewThread) {
    std::atomic<bool> ran{false};
    std::atomic<bool> onOtherThread{false};
    const auto mainThread = std::this_thread::get_id();
    // The action refers to locals of this test, so the test may not return before it has run. It
    // sets ran last, which makes onOtherThread final once the loop below sees ran.
    MnThread::ExecuteInThread(
        [&] {
            onOtherThread = std::this_thread::get_id() != mainThread;
            ran = true;
        },
        false, 1);
    // The thread is its own; wait for it without the engine clock.
    while (!ran) std::this_thread::yield();
    EXPECT_TRUE(onOtherThread);
}

}  // namespace
