#include <benchmark/benchmark.h>

#include <vector>

#include "engine/engine.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"

namespace {

// A chain of `depth` objects, each a step along and a little turned from its parent, as a rig's
// bones or a course's nested pieces are.
std::vector<engine::GameObject*> chain(int depth) {
    std::vector<engine::GameObject*> links;
    for (int i = 0; i < depth; ++i) {
        auto& o = engine::GameObject::create("link");
        if (!links.empty()) o.setParent(links.back(), false);
        o.transform().setLocalPosition({0, 0, 1});
        o.transform().setLocalRotation(engine::Quaternion::euler(0, 5, 0));
        links.push_back(&o);
    }
    return links;
}

// The world pose of the deepest link read as a collider reads it, with nothing moved between reads.
void BM_DeepPoseRead(benchmark::State& state) {
    engine::Engine e;
    const auto links = chain(static_cast<int>(state.range(0)));
    const engine::Transform& leaf = links.back()->transform();
    for (auto _ : state) {
        benchmark::DoNotOptimize(leaf.position());
        benchmark::DoNotOptimize(leaf.rotation());
        benchmark::DoNotOptimize(leaf.lossyScale());
    }
}
BENCHMARK(BM_DeepPoseRead)->ArgName("depth")->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kNanosecond);

// The root moved, then the deepest link's pose read: every link is worked out again.
void BM_DeepPoseAfterRootMoves(benchmark::State& state) {
    engine::Engine e;
    const auto links = chain(static_cast<int>(state.range(0)));
    engine::Transform& root = links.front()->transform();
    const engine::Transform& leaf = links.back()->transform();
    float x = 0.0f;
    for (auto _ : state) {
        root.setPosition({x += 0.01f, 0, 0});
        benchmark::DoNotOptimize(leaf.position());
        benchmark::DoNotOptimize(leaf.rotation());
        benchmark::DoNotOptimize(leaf.lossyScale());
    }
}
BENCHMARK(BM_DeepPoseAfterRootMoves)->ArgName("depth")->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
