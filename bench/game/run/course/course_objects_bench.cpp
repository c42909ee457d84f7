#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "engine/data/json_reader.h"
#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "game/foundation/spells/spell_order.h"
#include "game/foundation/stats/bullet_args.h"
#include "game/run/combat/bullet_controller.h"
#include "game/run/combat/item_factory.h"

namespace {

constexpr int kRows = 50;
constexpr int kEach = 100;  // crystals, books and coin blocks
constexpr int kProjectiles = 300;
constexpr float kCourseLength = 1'000.0f;
constexpr float kStep = 0.02f;
constexpr int kTargetLayer = 6;
constexpr int kProjectileLayer = 8;

std::string Place(const char* name, float x, float z, const std::string& extra = "") {
    return R"({"template": "Levels/Prefabs/)" + std::string(name) + R"(", "position": {"x": )" + std::to_string(x) +
           R"(, "y": 0, "z": )" + std::to_string(z) + "}" + extra + "}";
}

// The shipped course objects along a long course, as the level templates build them: rows of three
// gates, crystals, books and coin blocks; 300 projectiles fly among them, thrown as the shooter
// throws them.
class CourseObjects {
public:
    CourseObjects() : _rng(11) {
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
        // The game scene's managers the course objects reach: every one of them is there in a run.
        engine::ObjectDocument::instantiate(engine::JsonReader::parse(R"({"name": "Managers", "components": [
            {"type": "CameraManager"}, {"type": "GameManager"}, {"type": "EconomyManager"},
            {"type": "BossManager", "fields": {"bossOrderRemoteConfig": "RemoteConfigs/BossOrderRemoteConfig"}}]})"));
        std::string course = R"({"name": "Course", "children": [)";
        for (int r = 0; r < kRows; ++r) {
            const float z = kCourseLength * r / kRows;
            course += (r ? "," : "") + Place("GateRow", 0, z, R"(, "children": [)" + Place("StatGate", -2.3f, 0) + "," +
                                                               Place("StatGate", 0, 0) + "," + Place("SpellGate", 2.3f, 0) + "]");
        }
        const char* kinds[] = {"Crystal", "SpellBook", "CoinBlock"};
        for (int i = 0; i < kEach; ++i) {
            for (int k = 0; k < 3; ++k) {
                course += "," + Place(kinds[k], -2.3f + 2.3f * k, kCourseLength * (i + 0.25f * (k + 1)) / kEach);
            }
        }
        course += "]}";
        engine::ObjectDocument::instantiate(engine::JsonReader::parse(course));
        _template = _engine.resources().load<engine::Template>("Factory/Projectiles/Bullet_Fire");
        _order.elementType = hexring::Elements::Fire;
        _args.fireRange = 30.0f;
        _args.power = 1.0f;
        refill();
        _engine.step(kStep);
    }

    engine::Engine& engine() { return _engine; }

    // Throws until 300 fly again; the pool lends back the copies that came home.
    int refill() {
        int thrown = 0;
        std::uniform_real_distribution<float> lane(-3.5f, 3.5f), along(0.0f, kCourseLength - 40.0f);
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

// One frame of one fixed step among 50 gate rows, 100 crystals, 100 books and 100 coin blocks, with
// 300 projectiles kept in flight: contacts and hits, the objects' own frames and tweens, the throws.
void BM_CourseObjectsFrame(benchmark::State& state) {
    CourseObjects course;
    long long thrown = 0;
    for (auto _ : state) {
        course.engine().step(kStep);
        thrown += course.refill();
    }
    state.counters["thrown/frame"] = benchmark::Counter(static_cast<double>(thrown), benchmark::Counter::kAvgIterations);
    state.counters["colliders"] = static_cast<double>(course.engine().physics().colliderCount());
}
BENCHMARK(BM_CourseObjectsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
