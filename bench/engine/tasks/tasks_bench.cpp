#include <benchmark/benchmark.h>

#include <malloc.h>

#include <vector>

#include "core/ext_task.h"
#include "engine/engine.h"

namespace {

// Bytes the heap has handed out and not taken back, to tell what a waiting task holds.
long long heapInUse() { return static_cast<long long>(::mallinfo2().uordblks); }

}  // namespace

namespace {

constexpr int kTasks = 10'000;

// One frame while 10,000 tasks wait on WaitSeconds: the cost the whole game pays per frame.
void BM_FrameWithWaitingTasks(benchmark::State& state) {
    engine::Engine e;
    std::vector<engine::Task<>> tasks;
    tasks.reserve(kTasks);
    const long long before = heapInUse();
    for (int i = 0; i < kTasks; ++i) tasks.push_back(kelvaro::ExtTask::WaitSeconds(1e9f));
    const long long bytes = heapInUse() - before;
    e.step(1.0 / 60.0);
    for (auto _ : state) e.step(1.0 / 60.0);
    state.counters["bytes_per_waiting_task"] = static_cast<double>(bytes) / kTasks;
    state.counters["waiting"] = static_cast<double>(e.tasks().waitingCount());
}
BENCHMARK(BM_FrameWithWaitingTasks)->Unit(benchmark::kMicrosecond);

// The same with tasks polling a condition of their own every frame, which resumes each of them.
void BM_FrameWithPollingTasks(benchmark::State& state) {
    engine::Engine e;
    std::vector<engine::Task<>> tasks;
    tasks.reserve(kTasks);
    bool never = false;
    for (int i = 0; i < kTasks; ++i) tasks.push_back(kelvaro::ExtTask::WaitUntil([&never] { return never; }, 1));
    e.step(1.0 / 60.0);
    for (auto _ : state) e.step(1.0 / 60.0);
}
BENCHMARK(BM_FrameWithPollingTasks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
