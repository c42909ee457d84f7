/*
 * Drives particle systems by hand-stepped frames and checks their state, their time and the
 * reports they send when they stop. make() builds a one-shot system that waits for play(), and
 * hooks it to a list of names shared by the whole fixture, so the order and number of stops can be
 * compared. Time reaches a system either through step(), which goes by the engine's clock, or
 * through simulate(), which moves it directly and leaves it paused. The later tests leave make()
 * aside, to see how a system starts when a document or the pool brings it into the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/object_document.h"
#include "engine/rendering/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_pool.h"
#include "engine/signals/delegate.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Json;
using engine::ParticleSystem;

class Particles : public testing_support::EngineFixture {
protected:
    // A system that runs once for `duration`, stopped until played, counting its stops.
    ParticleSystem& make(const std::string& name, float duration = 1.0f, GameObject* parent = nullptr) {
        auto& object = GameObject::create(name);
        object.setActive(false);  // set up before it wakes, as a document is
        if (parent) object.setParent(parent, false);
        auto& system = object.addComponent<ParticleSystem>();
        system.duration = duration;
        system.looping = false;
        system.playOnAwake = false;
        // Activation is what would start a system with playOnAwake set, so the settings above must
        // be in place before this line.
        object.setActive(true);
        system.onStopped.add(engine::Delegate<void(ParticleSystem&)>::callable(
            this, [this](ParticleSystem& s) { stops.push_back(s.gameObject().name()); }));
        return system;
    }

    // Names of stopped systems in the order they reported, shared by all systems a test makes. A
    // test that cares only about later stops clears it first.
    std::vector<std::string> stops;
};

// Time runs on the scaled clock: at 0 the system waits, as it does while an advertisement shows.
struct Timing {
    const char* name;
    float timeScale;
    float speed;
    // Frames of the default length, 1/60 s each.
    int frames;
    // Position within the current run. It is back at 0 once a run has ended, so 0 goes with both
    // the finished cases and the frozen one; stillPlaying tells them apart.
    float expectedTime;
    bool stillPlaying;
};

class ParticleTiming : public Particles, public ::testing::WithParamInterface<Timing> {};

TEST_P(ParticleTiming, FollowsTheHandSteppedClock) {
    const Timing& c = GetParam();
    auto& system = make("Burst", 1.0f);
    system.simulationSpeed = c.speed;
    e().setTimeScale(c.timeScale);
    system.play();
    step(c.frames);
    // The time is a sum of many small float steps, so it is compared with a tolerance.
    EXPECT_NEAR(system.time(), c.expectedTime, 1e-4);
    EXPECT_EQ(system.isPlaying(), c.stillPlaying);
    EXPECT_EQ(stops.size(), c.stillPlaying ? 0u : 1u);
}

// Own time is frames / 60 * timeScale * speed, against a duration of 1 s. "slowMotion" gives 60 /
// 60 * 0.5 = 0.5 and plays on, while "doubleSpeed" gives 30 / 60 * 2 = 1, which reaches the end.
// "justShort" and "end" lie one frame apart on either side of it.
INSTANTIATE_TEST_SUITE_P(Clocks, ParticleTiming,
                         ::testing::Values(Timing{"half", 1.0f, 1.0f, 30, 0.5f, true},
                                           Timing{"justShort", 1.0f, 1.0f, 59, 59.0f / 60.0f, true},
                                           Timing{"end", 1.0f, 1.0f, 60, 0.0f, false},
                                           Timing{"slowMotion", 0.5f, 1.0f, 60, 0.5f, true},
                                           Timing{"frozen", 0.0f, 1.0f, 600, 0.0f, true},
                                           Timing{"doubleSpeed", 1.0f, 2.0f, 30, 0.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Particles, AFrozenRunGoesOnWhereItStoodOnceTimeMovesAgain) {
    auto& system = make("Hit", 1.0f);
    system.play();
    step(30);
    e().setTimeScale(0.0f);
    step(120);
    EXPECT_NEAR(system.time(), 0.5f, 1e-4);
    e().setTimeScale(1.0f);
    // The run stands at 30 frames, and the 120 frozen ones added nothing. 29 more make 59, one
    // short of the end, so the single step after this must finish it.
    step(29);
    EXPECT_TRUE(system.isPlaying());
    step();
    EXPECT_TRUE(system.isStopped());
    EXPECT_EQ(stops, std::vector<std::string>{"Hit"});
}

TEST_F(Particles, ALoopingRunWrapsAndNeverStopsByItself) {
    auto& system = make("Aura", 1.0f);
    system.looping = true;
    system.play();
    // 150 frames are 2.5 s: two full loops and half of a third. time() therefore reads 0.5 while
    // totalTime() keeps the whole 2.5.
    step(150);
    EXPECT_TRUE(system.isPlaying());
    EXPECT_NEAR(system.time(), 0.5f, 1e-3);
    EXPECT_NEAR(system.totalTime(), 2.5, 1e-3);
    EXPECT_TRUE(stops.empty());
}

TEST_F(Particles, SimulateStepsByHandAndLeavesItPaused) {
    auto& system = make("Scroll", 1.0f);
    system.simulate(0.25f);
    EXPECT_TRUE(system.isPaused());
    EXPECT_NEAR(system.time(), 0.25f, 1e-6);
    // With the last argument false the quarter second is added to where the system stands, 0.25 +
    // 0.25 = 0.5. With true, as further down, the time before the call is thrown away.
    system.simulate(0.25f, true, false);
    EXPECT_NEAR(system.time(), 0.5f, 1e-6);
    step(30);
    EXPECT_NEAR(system.time(), 0.5f, 1e-6) << "a paused system does not run with the clock";
    system.simulate(0.1f, true, true);
    EXPECT_NEAR(system.time(), 0.1f, 1e-6) << "restart starts from 0";
    EXPECT_TRUE(stops.empty());

    // Stepping through a whole run one physics step at a time reaches its end exactly once.
    system.simulate(0.0f, true, true);
    // 50 steps of 0.02 s fill the 1 s run. The limit of 60 leaves room for rounding and still ends
    // the loop if the system never stops.
    for (int i = 0; i < 60 && !system.isStopped(); ++i) system.simulate(0.02f, true, false);
    EXPECT_TRUE(system.isStopped());
    EXPECT_EQ(stops, std::vector<std::string>{"Scroll"});
    // Playing after the end begins a new run, not a continuation of the finished one.
    system.play();
    EXPECT_NEAR(system.time(), 0.0f, 1e-6);
}

TEST_F(Particles, ChildrenFollowTheirParentWhenAsked) {
    auto& parent = make("Parent", 1.0f);
    // Builds a chain of Parent, Child and Hidden. The lower two last 2 s, so the parent can end
    // while they still have time left.
    auto& child = make("Child", 2.0f, &parent.gameObject());
    auto& hidden = make("Hidden", 2.0f, &child.gameObject());
    hidden.gameObject().setActive(false);

    parent.play(false);
    EXPECT_TRUE(parent.isPlaying());
    EXPECT_TRUE(child.isStopped());
    parent.stop(false);

    parent.play(true);
    EXPECT_TRUE(child.isPlaying());
    EXPECT_TRUE(hidden.isPlaying()) << "inactive children are reached too";
    parent.pause(true);
    EXPECT_TRUE(parent.isPaused());
    EXPECT_TRUE(child.isPaused());
    // No frame passed between the first play and the pause, so the child stood at 0 and 30 frames
    // bring it to 0.5.
    parent.play(true);
    step(30);
    EXPECT_NEAR(child.time(), 0.5f, 1e-4) << "a paused child goes on where it stood";

    stops.clear();
    // 1.5 s is past the parent's 1 s but short of the child's 2 s. The same call therefore ends
    // the parent, which reports its stop, and leaves the child paused at 1.5.
    parent.simulate(1.5f, true, true);
    EXPECT_TRUE(parent.isStopped());
    EXPECT_TRUE(child.isPaused());
    EXPECT_NEAR(child.time(), 1.5f, 1e-6);
    // The parent is already stopped and does not report again, yet the call still reaches the
    // systems below it. "Parent" in the list comes from simulate(), the other two from this line.
    parent.stop(true);
    EXPECT_EQ(stops, (std::vector<std::string>{"Parent", "Child", "Hidden"}));
}

TEST_F(Particles, TheStoppedCallbackRunsOncePerStop) {
    auto& system = make("Once", 1.0f);
    system.stop();
    EXPECT_TRUE(stops.empty()) << "stopping a stopped system is no stop";

    system.play();
    // The run ends by itself on the 60th frame. Neither the explicit stop nor another second of
    // frames may add to that one report.
    step(60);
    system.stop();
    step(60);
    EXPECT_EQ(stops.size(), 1u);

    // A handler that stops it again (or throws) does not make a second stop.
    system.onStopped.add(engine::Delegate<void(ParticleSystem&)>::callable(nullptr, [](ParticleSystem& s) {
        // The system already counts as stopped while its handlers run, so this inner call returns
        // without calling them again. Otherwise the handler would recurse without end.
        s.stop();
        throw std::runtime_error("handler failed");
    }));
    system.play();
    system.pause();
    // Stopping from pause is a real stop and is reported, which brings the count from 1 to 2. The
    // exception ends up in the log and does not reach this test.
    system.stop();
    EXPECT_EQ(stops.size(), 2u);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception, "handler failed"), 1u);
}

TEST_F(Particles, DocumentsCarryTheSettingsAndPlayOnAwakeStartsIt) {
    auto& object = engine::ObjectDocument::instantiate(Json::parse(R"({"name": "Coin",
        "components": [{"type": "ParticleSystem", "fields": {"duration": 2, "looping": false,
        "playOnAwake": true, "simulationSpeed": 1.5, "emissionRate": 20, "startLifetime": 0.5}}]})"));
    auto* system = object.getComponent<ParticleSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FLOAT_EQ(system->duration, 2.0f);
    EXPECT_FLOAT_EQ(system->simulationSpeed, 1.5f);
    step(13);  // 0.325 s of its own time
    // 13 / 60 * 1.5 = 0.325 s, and at 20 particles a second that is 6.5, of which 6 are whole.
    EXPECT_EQ(system->particleCount(), 6);
    step(12);
    // After 25 frames 0.625 s have passed and 12 particles have been emitted, but each lives 0.5
    // s, so no more than 0.5 * 20 = 10 are alive at once.
    EXPECT_EQ(system->particleCount(), 10) << "no more alive than a lifetime's emission";

    auto& copy = engine::ObjectDocument::clone(object);
    auto* copied = copy.getComponent<ParticleSystem>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FLOAT_EQ(copied->emissionRate, 20.0f);
    EXPECT_FALSE(copied->looping);
    EXPECT_NEAR(copied->time(), 0.0f, 1e-6) << "a copy starts its own run";

    // Going out of the scene stops it without a stop report; coming back plays it from 0.
    int reported = 0;
    // This system was not built by make(), so it has no handler yet and needs a counter of its
    // own.
    system->onStopped.add(
        engine::Delegate<void(ParticleSystem&)>::callable(&reported, [&reported](ParticleSystem&) { ++reported; }));
    object.setActive(false);
    EXPECT_TRUE(system->isStopped());
    object.setActive(true);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_NEAR(system->time(), 0.0f, 1e-6);
    EXPECT_EQ(reported, 0);
}

TEST_F(Particles, APooledEffectPlaysAgainEachTimeItIsLent) {
    auto& original = GameObject::create("Spell");
    auto& fx = original.addComponent<ParticleSystem>();
    fx.looping = false;
    fx.duration = 1.0f;
    // The original is switched off before any frame runs, so only the copies taken from it play.
    original.setActive(false);

    auto& copy = e().pool().spawn(original, {}, engine::Quaternion::identity());
    auto* system = copy.getComponent<ParticleSystem>();
    step(30);
    EXPECT_NEAR(system->time(), 0.5f, 1e-4);
    e().pool().despawn(copy);
    EXPECT_TRUE(system->isStopped());
    auto& again = e().pool().spawn(original, {}, engine::Quaternion::identity());
    // The pool must hand back the same object. The checks below still use the `system` pointer
    // taken from the first lending.
    ASSERT_EQ(&again, &copy);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_NEAR(system->time(), 0.0f, 1e-6);
}

}  // namespace
