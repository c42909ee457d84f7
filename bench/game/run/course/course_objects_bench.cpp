#include <benchmark/benchmark.h>

#include <string>

#include "engine/data/json_reader.h"
#include "engine/data/object_document.h"
#include "shooting_range.h"

namespace {

constexpr int kRows = 50;
constexpr int kEach = 100;  // crystals, books and coin blocks
constexpr float kCourseLength = 1'000.0f;

std::string Place(const char* name, float x, float z, const std::string& extra = "") {
    return R"({"template": "Levels/Prefabs/)" + std::string(name) + R"(", "position": {"x": )" + std::to_string(x) +
           R"(, "y": 0, "z": )" + std::to_string(z) + "}" + extra + "}";
}

// The shipped course objects along a long course, as the level templates build them: rows of three
// gates, crystals, books and coin blocks; 300 projectiles fly among them, thrown as the shooter
// throws them.
class CourseObjects {
public:
    CourseObjects()
        : _range(11, R"({"name": "Managers", "components": [
            {"type": "CameraManager"}, {"type": "GameManager"}, {"type": "EconomyManager"},
            {"type": "BossManager", "fields": {"bossOrderRemoteConfig": "RemoteConfigs/BossOrderRemoteConfig"}}]})") {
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
        _range.open(-3.5f, 3.5f, 0.0f, kCourseLength - 40.0f);
    }

    engine::Engine& engine() { return _range.engine(); }
    int refill() { return _range.refill(); }

private:
    bench_support::ShootingRange _range;
};

// One frame of one fixed step among 50 gate rows, 100 crystals, 100 books and 100 coin blocks, with
// 300 projectiles kept in flight: contacts and hits, the objects' own frames and tweens, the throws.
void BM_CourseObjectsFrame(benchmark::State& state) {
    CourseObjects course;
    long long thrown = 0;
    for (auto _ : state) {
        course.engine().step(bench_support::ShootingRange::Step);
        thrown += course.refill();
    }
    state.counters["thrown/frame"] = benchmark::Counter(static_cast<double>(thrown), benchmark::Counter::kAvgIterations);
    state.counters["colliders"] = static_cast<double>(course.engine().physics().colliderCount());
}
BENCHMARK(BM_CourseObjectsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
