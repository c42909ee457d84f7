#include <benchmark/benchmark.h>

#include <random>

#include "engine/data/json_reader.h"
#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "game/foundation/spells/spell_order.h"
#include "game/foundation/stats/bullet_args.h"
#include "game/run/combat/item_factory.h"
#include "game/run/course/field/interactable_finish_entity.h"

namespace {

constexpr int kRows = 20;
constexpr float kGap = 5.0f;
constexpr int kProjectiles = 300;
constexpr float kStep = 0.02f;
constexpr int kTargetLayer = 6;
constexpr int kProjectileLayer = 8;
// Strong enough that no block breaks while measured: every hit wears one down and redraws it.
constexpr float kHealth = 1e9f;

// The shipped row template, 20 rows of three blocks as the finish area lays them out, under 300
// projectiles thrown as the shooter throws them.
class LevelEndField {
public:
    LevelEndField() : _rng(5) {
        engine::Log::setStderrLevel(engine::LogLevel::Exception);
        _engine.resources().setRoot(HEXRING_CONTENT_DIR);
        auto& physics = _engine.physics();
        for (int layer = 0; layer < engine::Physics::layerCount; ++layer) {
            if (layer != kTargetLayer) physics.ignoreLayerCollision(kProjectileLayer, layer);
        }
        for (const char* manager : {"Managers/SoundManager", "Managers/ParticleManager", "Managers/HapticManager"}) {
            if (auto* source = _engine.resources().load<engine::Template>(manager)) {
                engine::ObjectDocument::instantiate(source->document());
            }
        }
        engine::ObjectDocument::instantiate(engine::JsonReader::parse(R"({"name": "Managers", "components": [
            {"type": "CameraManager"}, {"type": "GameManager"}, {"type": "EconomyManager"}]})"));
        auto& rows = engine::GameObject::create("Entities");
        const auto* row = _engine.resources().load<engine::Template>("Levels/Prefabs/FinishEntityGroup");
        for (int r = 0; r < kRows; ++r) {
            auto& group = _engine.pool().spawn(*row, {0.0f, 0.0f, kGap * static_cast<float>(r)}, engine::Quaternion::identity(),
                                               &rows);
            for (auto* block : group.getComponentsInChildren<hexring::InteractableFinishEntity>(true)) {
                block->row = r;
                block->Init(kHealth, 5);
            }
        }
        _template = _engine.resources().load<engine::Template>("Factory/Projectiles/Bullet_Fire");
        _order.elementType = hexring::Elements::Fire;
        _args.fireRange = 30.0f;
        _args.power = 1.0f;
        refill();
        _engine.step(kStep);
    }

    engine::Engine& engine() { return _engine; }

    // Throws until 300 fly again, from the lanes short of the rows.
    int refill() {
        int thrown = 0;
        std::uniform_real_distribution<float> lane(-3.0f, 3.0f), along(-25.0f, kGap * kRows);
        for (std::size_t n = _copies - _engine.pool().idleCount(*_template); n < kProjectiles; ++n, ++thrown) {
            if (_engine.pool().idleCount(*_template) == 0) ++_copies;
            hexring::ItemFactory::ThrowBullet({lane(_rng), 1.4f, along(_rng)}, engine::Quaternion::identity(), _args,
                                              _order, 1.0f);
        }
        return thrown;
    }

private:
    engine::Engine _engine;
    engine::Template* _template = nullptr;
    std::size_t _copies = 0;
    std::mt19937 _rng;
    hexring::SpellOrder _order;
    hexring::BulletArgs _args;
};

// One fixed step of the field: the hits on the blocks, their labels and punches, the throws.
void BM_LevelEndFieldFrame(benchmark::State& state) {
    LevelEndField field;
    long long thrown = 0;
    for (auto _ : state) {
        field.engine().step(kStep);
        thrown += field.refill();
    }
    state.counters["thrown/frame"] = benchmark::Counter(static_cast<double>(thrown), benchmark::Counter::kAvgIterations);
    state.counters["colliders"] = static_cast<double>(field.engine().physics().colliderCount());
}
BENCHMARK(BM_LevelEndFieldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
