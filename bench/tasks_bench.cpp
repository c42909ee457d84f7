#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "core/ext_task.h"
#include "engine/engine.h"

namespace {

std::atomic<long long> g_allocated{0};

}  // namespace

// Counts every byte allocated, so a benchmark can report the memory one waiting task holds.
void* operator new(std::size_t size) {
    g_allocated += static_cast<long long>(size);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kTasks = 10'000;

// One frame while 10,000 tasks wait on WaitSeconds: the cost the whole game pays per frame.
void BM_FrameWithWaitingTasks(benchmark::State& state) {
    engine::Engine e;
    std::vector<engine::Task<>> tasks;
    tasks.reserve(kTasks);
    const long long before = g_allocated;
    for (int i = 0; i < kTasks; ++i) tasks.push_back(kelvaro::ExtTask::WaitSeconds(1e9f));
    const long long bytes = g_allocated - before;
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
