/*
 * Switches frenzy mode on and off, by signal and by purchase, and checks its traces: the fire-rate
 * effect, the aura, a pooled particle effect and the size of the hand. The modifiers and the
 * particle manager are built before the listener, which works with both. Effects and particles
 * answer within the signal, while the hand's scale takes steps to arrive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log.h"
#include "engine/rendering/particle_system.h"
#include "engine/scene/game_object.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/stats/float_effect.h"
#include "support/child_named.h"
#include "support/run_fixture.h"

namespace {

using hexring::PlayerSignals;
using testing_support::child;

// The aura starts inactive and does not play on awake, so if it is seen playing, the listener must
// have both activated and started it.
constexpr const char* kFrenzy = R"({"name": "Frenzy",
  "components": [{"type": "FrenzyModeListener", "fields": {"remoteConfig": "RemoteConfigs/FrenzyModeRemoteConfig",
    "frenzyParticle": "Hand/Aura#ParticleSystem", "handParent": "Hand"}}],
  "children": [{"name": "Hand", "position": {"x": 1, "y": 2, "z": 3},
    "children": [{"name": "Aura", "active": false,
      "components": [{"type": "ParticleSystem", "fields": {"duration": 1, "playOnAwake": false}}]}]}]})";

class Frenzy : public run_testing::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        build(run_testing::kModifiers);
        build(R"({"name": "ParticleManager", "template": "Managers/ParticleManager"})");
    }
    void buildFrenzy() {
        frenzy = &build(kFrenzy);
        hand = &child(*frenzy, "Hand");
        aura = child(*hand, "Aura").getComponent<engine::ParticleSystem>();
    }
    hexring::FloatEffect& fireRate() { return *PlayerSignals::GetFireRateEffect()(); }
    // The pooled effects played at the hand, beside its own aura.
    std::size_t pooledAtHand() {
        std::size_t count = 0;
        for (auto* system : hand->getComponentsInChildren<engine::ParticleSystem>()) {
            // The aura hangs under the same hand, so it is left out by pointer.
            if (system != aura && system->isPlaying()) ++count;
        }
        return count;
    }

    engine::GameObject* frenzy = nullptr;
    engine::GameObject* hand = nullptr;
    engine::ParticleSystem* aura = nullptr;
};

TEST_F(Frenzy, FrenzyModeSpeedsTheFireRateAndGrowsTheHandUntilItEnds) {
    buildFrenzy();
    step();
    PlayerSignals::SetFrenzyModeActive.raise(true);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Info, "SET FRENZY MODE True"), 1u);
    EXPECT_TRUE(aura->gameObject().activeSelf());
    EXPECT_TRUE(aura->isPlaying());
    EXPECT_TRUE(fireRate().HasEffect("frenzy_mode"));
    // The frenzy factor is the only effect present, so the result is its 1.5 alone.
    EXPECT_FLOAT_EQ(fireRate().GetResult(), 1.5f);
    EXPECT_EQ(pooledAtHand(), 1u);
    step(13);
    // Thirteen steps are enough for the hand to reach its full 1.2, and the same number brings it
    // back to 1 below.
    EXPECT_FLOAT_EQ(hand->transform().localScale().x, 1.2f);

    PlayerSignals::SetFrenzyModeActive.raise(false);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Info, "SET FRENZY MODE False"), 1u);
    // Paused, not stopped, and its object is not checked for being hidden again.
    EXPECT_TRUE(aura->isPaused());
    EXPECT_FALSE(fireRate().HasEffect("frenzy_mode"));
    step(13);
    EXPECT_FLOAT_EQ(hand->transform().localScale().x, 1.0f);
}

TEST_F(Frenzy, ABoughtFrenzyModeIsOnFromTheStart) {
    struct Case {
        int bought;
        bool on;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.bought);
        e().preferences().setInt(hexring::PlayerPrefsKeys::PermanentFrenzyModeInt, c.bought);
        // The effect belongs to the modifiers, not to the listener, so it is cleared before each
        // build. Otherwise the check before the first frame could see a leftover.
        fireRate().ResetEffect();
        buildFrenzy();
        EXPECT_FALSE(fireRate().HasEffect("frenzy_mode")) << "not before the first frame";
        step();
        EXPECT_EQ(fireRate().HasEffect("frenzy_mode"), c.on);
        // The aura follows the purchase as well, with no signal raised by the test.
        EXPECT_EQ(aura->isPlaying(), c.on);
        e().destroy(*frenzy);
        step();
    }
}

}  // namespace
