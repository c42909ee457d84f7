/*
 * Checks two particle helpers by stepping frames. The simulator advances a particle system and its
 * child by hand, one physics step at a time, for a run whose length depends on its speed, then
 * leaves it paused. The scroll particle sends a signal when its run ends, and the fixture collects
 * the amounts sent. Both are also used a second time, by enabling the simulator again and by
 * spawning the scroll again from the pool.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "engine/rendering/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/run/effects/particle_simulator.h"
#include "game/run/effects/spell_scroll_adder.h"
#include "support/run_fixture.h"

namespace {

using hexring::ParticleSimulator;

// A looping sparkle of one second with a child system, stepped by hand.
const char* kSparkle = R"({"name": "Sparkle",
  "components": [{"type": "ParticleSystem", "fields": {"duration": 1, "playOnAwake": false}},
                 {"type": "ParticleSimulator", "fields": {"particle": "#ParticleSystem"}}],
  "children": [{"name": "Trail", "components": [{"type": "ParticleSystem", "fields": {"duration": 1, "playOnAwake": false}}]}]})";

class ParticleEffects : public run_testing::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        hexring::SpellSignals::AddSpellScrollValue.add(
            engine::Delegate<void(int)>::callable(this, [this](int amount) { scrolls.push_back(amount); }));
    }
    // Whole physics steps: one per frame.
    void physicsSteps(int count) { step(count, e().fixedDeltaTime()); }

    std::vector<int> scrolls;
};

// A second of physics steps holds 50; the run takes one step more than their count over the speed.
TEST_F(ParticleEffects, TheSimulatorStepsOneRunAtItsSpeed) {
    struct Case {
        float speed;
        int simulatedSteps;
    };
    // The counts are 50 / 1 + 1 = 51, 50 / 2 + 1 = 26 and 50 / 0.5 + 1 = 101.
    for (const Case& c : {Case{1.0f, 51}, Case{2.0f, 26}, Case{0.5f, 101}}) {
        SCOPED_TRACE(c.speed);
        auto& sparkle = build(kSparkle);
        auto& simulator = *sparkle.getComponent<ParticleSimulator>();
        simulator.speed = c.speed;
        auto& system = *sparkle.getComponent<engine::ParticleSystem>();
        auto& trail = *sparkle.children()[0]->getComponent<engine::ParticleSystem>();
        const double stepSeconds = e().fixedDeltaTime();

        // One step short of the run it still plays; two frames more, one past the run, it must
        // have stopped.
        physicsSteps(c.simulatedSteps - 1);
        EXPECT_TRUE(simulator.IsPlaying());
        physicsSteps(2);
        EXPECT_FALSE(simulator.IsPlaying());
        // Every step advances the system by one plain fixed step, whatever the speed. Speed
        // changes how many steps are taken: at 2 the system stops at 26 * 0.02 = 0.52 seconds, not
        // at a full second.
        EXPECT_NEAR(system.totalTime(), c.simulatedSteps * stepSeconds, 1e-4);
        EXPECT_NEAR(trail.totalTime(), c.simulatedSteps * stepSeconds, 1e-4) << "children step with it";
        EXPECT_TRUE(system.isPaused()) << "it stays where the run ended";
        physicsSteps(30);
        EXPECT_NEAR(system.totalTime(), c.simulatedSteps * stepSeconds, 1e-4);

        simulator.setEnabled(false);
        simulator.setEnabled(true);
        physicsSteps(1);
        EXPECT_NEAR(system.totalTime(), stepSeconds, 1e-6) << "enabled again, it starts over";
        e().destroy(sparkle);
        step();
    }
}

// The collected scroll's particle counts one scroll when it has flown its run, and none when it
// is taken back early.
TEST_F(ParticleEffects, TheScrollParticleAddsOneScrollWhenItStops) {
    auto& pool = e().pool();
    engine::GameObject* scroll = pool.spawn("Particles/SpellScroll", {}, {});
    ASSERT_NE(scroll, nullptr);
    auto& system = *scroll->getComponent<engine::ParticleSystem>();
    system.play();
    step(30);
    EXPECT_TRUE(scrolls.empty());
    // The run ends somewhere between frame 30 and frame 60, and the 60 frames after that must not
    // count it again.
    step(30);
    EXPECT_EQ(scrolls, std::vector<int>{1});
    step(60);
    EXPECT_EQ(scrolls, std::vector<int>{1});

    system.play();
    step(10);
    // Ten frames in, the particle is still flying, so going back to the pool cuts the run short
    // and must not count as its end.
    pool.despawn(*scroll);
    step(60);
    EXPECT_EQ(scrolls, std::vector<int>{1});

    engine::GameObject* again = pool.spawn("Particles/SpellScroll", {}, {});
    // The pool must hand back the same object, since the system reference taken from it earlier is
    // played again here. The early return must not stop this run from counting.
    ASSERT_EQ(again, scroll);
    system.play();
    step(60);
    EXPECT_EQ(scrolls, (std::vector<int>{1, 1}));
}

}  // namespace
