#include <benchmark/benchmark.h>

#include "engine/data/template.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "game/run/course/field/interactable_finish_entity.h"
#include "shooting_range.h"

namespace {

constexpr int kRows = 20;
constexpr float kGap = 5.0f;
// Strong enough that no block breaks while measured: every hit wears one down and redraws it.
constexpr float kHealth = 1e9f;

// The shipped row template, 20 rows of three blocks as the finish area lays them out, under 300
// projectiles thrown as the shooter throws them.
class LevelEndField {
public:
    LevelEndField()
        : _range(5, R"({"name": "Managers", "components": [
            {"type": "CameraManager"}, {"type": "GameManager"}, {"type": "EconomyManager"}]})") {
        auto& rows = engine::GameObject::create("Entities");
        const auto* row = engine().resources().load<engine::Template>("Levels/Prefabs/FinishEntityGroup");
        for (int r = 0; r < kRows; ++r) {
            auto& group = engine().pool().spawn(*row, {0.0f, 0.0f, kGap * static_cast<float>(r)},
                                                engine::Quaternion::identity(), &rows);
            for (auto* block : group.getComponentsInChildren<hexring::InteractableFinishEntity>(true)) {
                block->row = r;
                block->Init(kHealth, 5);
            }
        }
        // From the lanes short of the rows.
        _range.open(-3.0f, 3.0f, -25.0f, kGap * kRows);
    }

    engine::Engine& engine() { return _range.engine(); }
    int refill() { return _range.refill(); }

private:
    bench_support::ShootingRange _range;
};

// One fixed step of the field: the hits on the blocks, their labels and punches, the throws.
void BM_LevelEndFieldFrame(benchmark::State& state) {
    LevelEndField field;
    long long thrown = 0;
    for (auto _ : state) {
        field.engine().step(bench_support::ShootingRange::Step);
        thrown += field.refill();
    }
    state.counters["thrown/frame"] = benchmark::Counter(static_cast<double>(thrown), benchmark::Counter::kAvgIterations);
    state.counters["colliders"] = static_cast<double>(field.engine().physics().colliderCount());
}
BENCHMARK(BM_LevelEndFieldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
