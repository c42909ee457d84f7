#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace {

constexpr int kTweens = 5'000;
constexpr double kFrame = 1.0 / 60.0;

// The engine frame alone, with the objects the transform tweens below move.
void BM_FrameWithoutTweens(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < kTweens; ++i) engine::GameObject::create("o");
    e.step(kFrame);
    for (auto _ : state) e.step(kFrame);
}
BENCHMARK(BM_FrameWithoutTweens)->Unit(benchmark::kMicrosecond);

// One frame while 5,000 objects each move back and forth: the cost the game pays per frame.
void BM_FrameWithMoveTweens(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < kTweens; ++i) {
        auto& o = engine::GameObject::create("o");
        engine::Tweens::move(o, {0, 1, static_cast<float>(i)}, 1.0f).setLoops(-1, engine::LoopType::Yoyo);
    }
    e.step(kFrame);
    for (auto _ : state) e.step(kFrame);
    state.counters["running"] = static_cast<double>(engine::TweenManager::current().playingCount());
}
BENCHMARK(BM_FrameWithMoveTweens)->Unit(benchmark::kMicrosecond);

// The same with the generic getter/setter tween the UI builds on.
void BM_FrameWithValueTweens(benchmark::State& state) {
    engine::Engine e;
    auto values = std::make_unique<float[]>(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[i];
        engine::Tweens::to<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 2.0f)
            .setLoops(-1, engine::LoopType::Yoyo);
    }
    e.step(kFrame);
    for (auto _ : state) e.step(kFrame);
    benchmark::DoNotOptimize(values[kTweens - 1]);
}
BENCHMARK(BM_FrameWithValueTweens)->Unit(benchmark::kMicrosecond);

// 1,000 sequences of five nested tweens each (5,000 tweens in all), looping.
void BM_FrameWithSequences(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < kTweens / 5; ++i) {
        auto& o = engine::GameObject::create("o");
        auto s = engine::Tweens::sequence();
        s.append(engine::Tweens::move(o, {1, 0, 0}, 0.2f))
            .join(engine::Tweens::scale(o, 1.2f, 0.1f))
            .append(engine::Tweens::rotate(o, {0, 90, 0}, 0.2f))
            .append(engine::Tweens::punchScale(o, {0.2f, 0.2f, 0.2f}, 0.2f))
            .append(engine::Tweens::move(o, {0, 0, 0}, 0.2f))
            .setLoops(-1);
    }
    e.step(kFrame);
    for (auto _ : state) e.step(kFrame);
}
BENCHMARK(BM_FrameWithSequences)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
