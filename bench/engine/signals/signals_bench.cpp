#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "engine/signals/signal_registry.h"
#include "game/foundation/signals/player_signals.h"

namespace {

constexpr int kHandlers = 100;
#ifdef NDEBUG
constexpr int kRaises = 1'000'000;
#else
// The sanitised test build only checks that the benchmark still runs.
constexpr int kRaises = 1'000;
#endif

// Distinct targets, so the hundred handlers are a hundred registrations of their own.
struct Subscribers {
    std::array<char, kHandlers> targets{};
    std::int64_t sink = 0;

    void subscribe() {
        for (auto& target : targets) {
            hexring::PlayerSignals::OnChangedPlayerSpeed.add(
                engine::Delegate<void(float)>::callable(&target, [this](float speed) { sink += static_cast<std::int64_t>(speed); }));
        }
    }
};

// A hub event with a hundred handlers raised a million times: the run's wall time is the figure.
void BM_RaiseHundredHandlersMillionTimes(benchmark::State& state) {
    engine::SignalRegistry::resetAll();
    Subscribers subscribers;
    subscribers.subscribe();
    for (auto _ : state) {
        for (int i = 0; i < kRaises; ++i) hexring::PlayerSignals::OnChangedPlayerSpeed.raise(1.0f);
        benchmark::DoNotOptimize(subscribers.sink);
    }
    state.counters["handler_calls_per_s"] =
        benchmark::Counter(static_cast<double>(kRaises) * kHandlers, benchmark::Counter::kIsIterationInvariantRate);
    engine::SignalRegistry::resetAll();
}
BENCHMARK(BM_RaiseHundredHandlersMillionTimes)->Unit(benchmark::kMillisecond)->Iterations(1);

// One raise of the same slot, for the cost per raise.
void BM_RaiseHundredHandlersOnce(benchmark::State& state) {
    engine::SignalRegistry::resetAll();
    Subscribers subscribers;
    subscribers.subscribe();
    for (auto _ : state) {
        hexring::PlayerSignals::OnChangedPlayerSpeed.raise(1.0f);
        benchmark::DoNotOptimize(subscribers.sink);
    }
    engine::SignalRegistry::resetAll();
}
BENCHMARK(BM_RaiseHundredHandlersOnce)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
