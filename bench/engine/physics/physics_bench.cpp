#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"

namespace {

constexpr int kStatic = 2'000;
constexpr int kMoving = 300;
constexpr float kCourseLength = 1'000.0f;
constexpr float kStep = 0.02f;
constexpr float kProjectileSpeed = 25.0f;

// Counts what the projectiles touch, so the contacts are delivered somewhere.
class HitCounter : public engine::Component {
public:
    long long enters = 0;
    void onTriggerEnter(engine::Collider&) override { ++enters; }
};

// Flies ahead; at the course's end it goes back to the start as a pooled projectile would,
// out of play while it is moved.
class Projectile : public engine::Component {
protected:
    void fixedUpdate() override { fly(transform()); }

public:
    static void fly(engine::Transform& t) {
        engine::Vector3 p = t.position();
        p.z += kProjectileSpeed * kStep;
        if (p.z <= kCourseLength) {
            t.setPosition(p);
            return;
        }
        t.gameObject().setActive(false);
        t.setPosition({p.x, p.y, 0.0f});
        t.gameObject().setActive(true);
    }
};

// A course along +z: gates, coins and pillars as static triggers, two to a unit of length, and
// 300 projectiles spread along it, some of the targets on the shootable layer.
struct Course {
    std::vector<engine::Ref<engine::GameObject>> projectiles;
    std::vector<engine::Ref<HitCounter>> counters;

    explicit Course(bool flyThemselves) {
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> lane(-3.5f, 3.5f), along(0.0f, kCourseLength);
        for (int i = 0; i < kStatic; ++i) {
            auto& o = engine::GameObject::create("target");
            o.transform().setPosition({lane(rng), 0.5f, kCourseLength * i / kStatic});
            if (i % 7 == 0) o.setLayer(6);
            engine::Collider* c = nullptr;
            switch (i % 3) {
                case 0: {
                    auto& box = o.addComponent<engine::BoxCollider>();
                    box.size = {2.0f, 2.0f, 0.1f};
                    c = &box;
                    break;
                }
                case 1: c = &o.addComponent<engine::SphereCollider>(); break;
                default: c = &o.addComponent<engine::CapsuleCollider>(); break;
            }
            c->isTrigger = true;
        }
        for (int i = 0; i < kMoving; ++i) {
            auto& o = engine::GameObject::create("projectile");
            o.transform().setPosition({lane(rng), 1.0f, along(rng)});
            auto& s = o.addComponent<engine::SphereCollider>();
            s.radius = 0.15f;
            s.isTrigger = true;
            counters.emplace_back(o.addComponent<HitCounter>());
            if (flyThemselves) o.addComponent<Projectile>();
            projectiles.emplace_back(o);
        }
    }

    double enters() const {
        long long n = 0;
        for (const auto& c : counters) n += c->enters;
        return static_cast<double>(n);
    }
};

// One physics step after the projectiles have moved: the broad phase, the narrow phase and
// the callbacks.
void BM_PhysicsStep(benchmark::State& state) {
    engine::Engine e;
    Course course(false);
    e.physics().step();
    for (auto _ : state) {
        for (const auto& p : course.projectiles) Projectile::fly(p->transform());
        e.physics().step();
    }
    state.counters["colliders"] = static_cast<double>(e.physics().colliderCount());
    state.counters["contacts"] = static_cast<double>(e.physics().contactCount());
    state.counters["enters/step"] = benchmark::Counter(course.enters(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// A whole engine frame holding exactly one fixed step, the projectiles flying themselves.
void BM_FrameWithOnePhysicsStep(benchmark::State& state) {
    engine::Engine e;
    Course course(true);
    e.step(kStep);
    for (auto _ : state) e.step(kStep);
    state.counters["enters/step"] = benchmark::Counter(course.enters(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameWithOnePhysicsStep)->Unit(benchmark::kMicrosecond);

// A ricochet's look-around over the same course: radius and distance 10, shootable layer only.
void BM_SphereCastAll(benchmark::State& state) {
    engine::Engine e;
    Course course(false);
    float z = 0.0f;
    std::size_t hits = 0;
    for (auto _ : state) {
        hits += e.physics().sphereCastAll({0, 1.5f, z}, 10.0f, {0, 0, 1}, 10.0f, 1 << 6).size();
        z = z > kCourseLength ? 0.0f : z + 7.0f;
    }
    state.counters["hits/cast"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SphereCastAll)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
