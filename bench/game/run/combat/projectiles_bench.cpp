#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"
#include "game/foundation/spells/spell_order.h"
#include "game/foundation/stats/bullet_args.h"
#include "engine/tween/tweens.h"
#include "game/run/combat/bullet_controller.h"
#include "game/run/combat/i_bullet_interact.h"
#include "game/run/combat/item_factory.h"
#include "game/run/combat/meteor_controller.h"

namespace {

constexpr int kTargets = 2'000;
constexpr int kProjectiles = 300;
constexpr float kCourseLength = 1'000.0f;
constexpr float kStep = 0.02f;
constexpr int kTargetLayer = 6;
constexpr int kProjectileLayer = 8;

// A course object on the shootable layer; one in `acceptEvery` takes the hit, the rest refuse it.
class BenchTarget : public engine::Component, public hexring::IBulletInteract {
public:
    static inline long long asked = 0;
    bool accepts = false;

    engine::Transform& Transform() override { return transform(); }
    bool Interactable() const override { return true; }
    engine::Task<bool> InteractWithBullet(hexring::BulletArgs) override {
        ++asked;
        co_return accepts;
    }
};

enum class Kind { Basic, IceShard };

// The shipped managers and projectile templates, 2,000 triggers along the course and 300 basic
// projectiles or ice shards in flight among them, thrown through the item factory as the shooter
// throws them.
class Course {
public:
    Course(int acceptEvery, bool targetsMeet, Kind kind = Kind::Basic) : _kind(kind), _rng(7) {
        engine::Log::setStderrLevel(engine::LogLevel::Exception);
        _engine.resources().setRoot(HEXRING_CONTENT_DIR);
        auto& physics = _engine.physics();
        for (int layer = 0; layer < engine::Physics::layerCount; ++layer) {
            if (layer != kTargetLayer) physics.ignoreLayerCollision(kProjectileLayer, layer);
        }
        physics.ignoreLayerCollision(kTargetLayer, kTargetLayer, !targetsMeet);
        _template = _engine.resources().load<engine::Template>(kind == Kind::Basic ? "Factory/Projectiles/Bullet_Fire"
                                                                                   : "Factory/Projectiles/IceShard");
        for (const char* manager : {"Managers/SoundManager", "Managers/ParticleManager", "Managers/HapticManager"}) {
            if (auto* source = _engine.resources().load<engine::Template>(manager)) {
                engine::ObjectDocument::instantiate(source->document());
            }
        }
        std::uniform_real_distribution<float> lane(-3.5f, 3.5f);
        for (int i = 0; i < kTargets; ++i) {
            auto& o = engine::GameObject::create("target");
            o.setLayer(kTargetLayer);
            o.transform().setPosition({lane(_rng), 1.0f, kCourseLength * i / kTargets});
            engine::Collider* c = nullptr;
            if (i % 2 == 0) {
                auto& box = o.addComponent<engine::BoxCollider>();
                box.size = {2.0f, 2.0f, 0.5f};
                c = &box;
            } else {
                c = &o.addComponent<engine::SphereCollider>();
            }
            c->isTrigger = true;
            o.addComponent<BenchTarget>().accepts = acceptEvery > 0 && i % acceptEvery == 0;
        }
        _order.elementType = hexring::Elements::Fire;
        _args.fireRange = 30.0f;
        _args.power = 10.0f;
        refill();
        _engine.step(kStep);
    }

    engine::Engine& engine() { return _engine; }
    std::mt19937& rng() { return _rng; }

    // Throws until 300 fly again; the pool lends back the copies that came home.
    int refill() {
        int thrown = 0;
        std::uniform_real_distribution<float> lane(-3.5f, 3.5f), along(0.0f, kCourseLength - 60.0f);
        for (std::size_t n = inFlight(); n < kProjectiles; ++n, ++thrown) {
            if (_engine.pool().idleCount(*_template) == 0) ++_copies;
            const engine::Vector3 at{lane(_rng), 1.0f, along(_rng)};
            if (_kind == Kind::Basic) {
                hexring::ItemFactory::ThrowBullet(at, engine::Quaternion::identity(), _args, _order, 1.0f);
            } else {
                hexring::ItemFactory::ThrowIceShard(at, engine::Quaternion::identity(), _args, _order, false, 1.0f);
            }
        }
        return thrown;
    }
    // Counted from the pool, so that counting costs the frame nothing.
    std::size_t inFlight() { return _copies - _engine.pool().idleCount(*_template); }
    // Moves every projectile half a unit on, as one step of flight does, without a frame; past the
    // course's end one starts again at its beginning, out of play while it is moved.
    void fly() {
        for (auto* shot : _engine.world().findObjectsOfType<hexring::BulletController>()) {
            engine::Transform& t = shot->transform();
            engine::Vector3 p = t.position();
            p.z += 25.0f * kStep;
            if (p.z <= kCourseLength) {
                t.setPosition(p);
                continue;
            }
            t.gameObject().setActive(false);
            t.setPosition({p.x, p.y, 0.0f});
            t.gameObject().setActive(true);
        }
    }

private:
    Kind _kind;
    engine::Engine _engine;
    engine::Template* _template = nullptr;
    std::size_t _copies = 0;
    std::mt19937 _rng;
    hexring::SpellOrder _order;
    hexring::BulletArgs _args;
};

// One frame holding one fixed step: the physics step and its contacts (each a hit asked of the
// target), the projectiles' flight, their flows and hit effects, and the throws that keep 300 out.
void BM_ProjectileFrame(benchmark::State& state) {
    Course course(static_cast<int>(state.range(0)), state.range(1) != 0);
    const long long askedBefore = BenchTarget::asked;
    long long thrown = 0, contacts = 0;
    for (auto _ : state) {
        course.engine().step(kStep);
        contacts += static_cast<long long>(course.engine().physics().contactCount());
        thrown += course.refill();
    }
    using benchmark::Counter;
    state.counters["hits asked/frame"] = Counter(static_cast<double>(BenchTarget::asked - askedBefore), Counter::kAvgIterations);
    state.counters["touching/frame"] = Counter(static_cast<double>(contacts), Counter::kAvgIterations);
    state.counters["thrown/frame"] = Counter(static_cast<double>(thrown), Counter::kAvgIterations);
}
// First argument 0: every target refuses, so every projectile flies its whole range; 4: every
// fourth takes the hit. Second: whether the targets' layer meets itself, so that the triggers
// that overlap on the course touch each other too.
BENCHMARK(BM_ProjectileFrame)
    ->ArgNames({"acceptEvery", "targetsMeet"})
    ->Args({0, 0})
    ->Args({4, 0})
    ->Args({0, 1})
    ->Args({4, 1})
    ->Unit(benchmark::kMicrosecond);

// The physics step alone, with its contacts delivered to the projectiles and their targets.
void BM_ProjectilePhysicsStep(benchmark::State& state) {
    Course course(0, state.range(0) != 0);
    const long long askedBefore = BenchTarget::asked;
    for (auto _ : state) {
        state.PauseTiming();
        course.fly();
        state.ResumeTiming();
        course.engine().physics().step();
    }
    using benchmark::Counter;
    state.counters["hits asked/step"] = Counter(static_cast<double>(BenchTarget::asked - askedBefore), Counter::kAvgIterations);
    state.counters["colliders"] = static_cast<double>(course.engine().physics().colliderCount());
}
BENCHMARK(BM_ProjectilePhysicsStep)->ArgName("targetsMeet")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Ten meteors thrown together along the course; they land in the same frame, each sweeping its
// blast ahead among the triggers. None splits, so every landing is a first one.
class MeteorVolley {
public:
    static constexpr int kMeteors = 10;

    explicit MeteorVolley(Course& course) : _course(course) {
        _template = course.engine().resources().load<engine::Template>("Factory/Projectiles/Meteor_Volcanic");
        _order.elementType = hexring::Elements::Volcanic;
        _args.fireRange = 30.0f;
        _args.power = 10.0f;
        // How many frames a jump takes, from the throw to the frame it lands in.
        throwAll(1);
        while (landed() == 0) {
            course.engine().step(kStep);
            ++_framesToLand;
        }
    }

    int framesToLand() const { return _framesToLand; }
    void throwAll(int count = kMeteors) {
        _meteors.clear();
        std::uniform_real_distribution<float> lane(-3.5f, 3.5f), along(0.0f, kCourseLength - 20.0f);
        for (int i = 0; i < count; ++i) {
            engine::GameObject& copy =
                _course.engine().pool().spawn(*_template, {lane(_course.rng()), 1.0f, along(_course.rng())},
                                              engine::Quaternion::identity());
            auto* meteor = copy.getComponent<hexring::MeteorController>();
            meteor->recursiveCount = 0;
            meteor->Init(_args, _order, 1.0f);
            _meteors.emplace_back(*meteor);
        }
    }
    // Meteors of the last volley that are down.
    int landed() const {
        int n = 0;
        for (const auto& meteor : _meteors) {
            if (auto* m = meteor.get()) n += engine::Tweens::isTweeningTarget(m->gameObject()) ? 0 : 1;
        }
        return n;
    }

private:
    Course& _course;
    engine::Template* _template = nullptr;
    std::vector<engine::Ref<hexring::MeteorController>> _meteors;
    hexring::SpellOrder _order;
    hexring::BulletArgs _args;
    int _framesToLand = 0;
};

// The frame in which ten meteors land, while 300 ice shards fly among the 2,000 triggers: the
// physics step and its contacts, the shards' flight and spin, the landings' sweeps and hits, and
// the throws that keep 300 shards out.
void BM_ShardsAndMeteorLandingFrame(benchmark::State& state) {
    Course course(static_cast<int>(state.range(0)), false, Kind::IceShard);
    MeteorVolley volley(course);
    long long landed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        volley.throwAll();
        for (int i = 1; i < volley.framesToLand(); ++i) {
            course.engine().step(kStep);
            course.refill();
        }
        state.ResumeTiming();
        course.engine().step(kStep);
        course.refill();
        state.PauseTiming();
        landed += volley.landed();
        state.ResumeTiming();
    }
    using benchmark::Counter;
    state.counters["landed/frame"] = Counter(static_cast<double>(landed), Counter::kAvgIterations);
    state.counters["shards"] = static_cast<double>(course.inFlight());
}
BENCHMARK(BM_ShardsAndMeteorLandingFrame)->ArgName("acceptEvery")->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
