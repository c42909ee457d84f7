#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/rendering/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_pool.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitized test build only checks that the benchmark still runs.
constexpr int kCopies = 500;
#else
constexpr int kCopies = 10'000;
#endif

// A small effect: a particle system with a child system, kept switched off as templates are.
engine::GameObject& makeTemplate() {
    auto& original = engine::GameObject::create("Hit");
    original.setActive(false);
    original.addComponent<engine::ParticleSystem>().looping = false;
    auto& glow = engine::GameObject::create("Glow");
    glow.setParent(&original, false);
    glow.addComponent<engine::ParticleSystem>();
    return original;
}

// One frame in which 10,000 copies are spawned and then all despawned, every copy reused from
// the pool. The argument is how many parents the copies are spread under (0: the scene root);
// with one parent, or at the root, the cost of a long child list shows.
void BM_SpawnAndDespawnPerFrame(benchmark::State& state) {
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    engine::Engine e;
    auto& original = makeTemplate();
    std::vector<engine::GameObject*> parents;
    for (int i = 0; i < state.range(0); ++i) parents.push_back(&engine::GameObject::create("Lane"));
    auto parentOf = [&](int i) -> engine::GameObject* {
        return parents.empty() ? nullptr : parents[static_cast<std::size_t>(i) % parents.size()];
    };

    auto& pool = e.pool();
    std::vector<engine::GameObject*> out;
    out.reserve(kCopies);
    auto frame = [&] {
        for (int i = 0; i < kCopies; ++i) {
            const engine::Vector3 at{static_cast<float>(i % 100), 0.0f, static_cast<float>(i / 100)};
            out.push_back(&pool.spawn(original, at, engine::Quaternion::identity(), parentOf(i)));
        }
        for (auto* o : out) pool.despawn(*o);
        out.clear();
        e.step(1.0 / 60.0);
    };
    frame();  // makes the copies; every later frame reuses them
    for (auto _ : state) frame();
    state.counters["copies"] = static_cast<double>(pool.idleCount(original));
    state.counters["time_per_copy"] =
        benchmark::Counter(static_cast<double>(kCopies), benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_SpawnAndDespawnPerFrame)->Arg(100)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
