/*
 * Builds one stat gate at a time and checks what its value does to the level, texts, look, bar and
 * recorded gain. Most cases go through a helper that builds the gate and runs a frame so its start
 * is done; the override test skips that helper, because its data has to arrive before the start.
 * Shots then raise the value, and entering the gate reports a gain into the fixture's shared list.
 * Loops destroy their gate and step before building the next, so cases do not mix.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/slider.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/run/course/gates/interactable_gate_stat.h"
#include "gate_fixture.h"

namespace {

using hexring::GateType;
using hexring::InteractableGateStat;
using testing_support::child;

class StatGates : public gate_testing::GateFixture {
protected:
    InteractableGateStat& gate(float value, GateType type = GateType::Power, bool locked = false) {
        auto& object = build(gate_testing::statGateNode("StatGate", value, type, locked));
        step();  // its start
        return gateOf<InteractableGateStat>(object);
    }
    static float bar(InteractableGateStat& g) { return child(g.gameObject(), "Bar").getComponent<engine::Slider>()->value(); }
};

// Level 0 covers sizes below 10 and level 1 those from 10 up to 30, so 29.9 fills (29.9 - 10) / 20
// = 0.995 of the bar. A negative value uses its size but fills towards zero: -15 is 5 into level
// 1, a quarter, and the bar shows 1 - 0.25 = 0.75. The gain is the level plus one with the gate's
// sign. Zero counts as red, so it pays -1.
TEST_F(StatGates, TheValueSetsLevelRewardTextsLookAndBar) {
    struct Case {
        float value;
        int level;
        const char* reward;
        const char* shownValue;
        const char* current;
        const char* next;
        bool green;
        std::optional<float> bar;  // none: maxed
        float gain;
    };
    const Case cases[] = {
        {0.0f, 0, "-1", "-0", "0", "1", false, 0.0f, -1.0f},
        {9.9f, 0, "+1", "+9", "0", "1", true, 0.99f, 1.0f},
        {10.0f, 1, "+2", "+10", "1", "2", true, 0.0f, 2.0f},
        {29.9f, 1, "+2", "+20", "1", "2", true, 0.995f, 2.0f},
        {30.0f, 2, "+3", "+20", "2", "3", true, std::nullopt, 3.0f},
        {-15.0f, 1, "-2", "-15", "-1", "0", false, 0.75f, -2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        InteractableGateStat& g = gate(c.value);
        engine::GameObject& root = g.gameObject();
        step(30);  // the bar's rise
        EXPECT_EQ(g.Level(), c.level);
        EXPECT_EQ(text(root, "Reward"), c.reward);
        EXPECT_EQ(text(root, "Value"), c.shownValue);
        EXPECT_EQ(text(root, "Current"), c.current);
        EXPECT_EQ(text(root, "Next"), c.next);
        EXPECT_EQ(text(root, "Name"), "Spell Power");
        EXPECT_EQ(text(root, "Title"), "Spell Power");
        EXPECT_EQ(shown(root, "Green"), c.green);
        EXPECT_EQ(shown(root, "Red"), !c.green);
        EXPECT_EQ(g.IsMaxed(), !c.bar.has_value());
        EXPECT_EQ(shown(root, "Maxed"), !c.bar.has_value());
        EXPECT_EQ(shown(root, "Bar"), c.bar.has_value());
        // A maxed gate hides its bar, so there is a fill to compare only when the case gives one.
        if (c.bar) {
            EXPECT_NEAR(bar(g), *c.bar, 1e-4f);
        }

        // The list is shared by all cases, so it is emptied to leave exactly the one gain of this
        // entry.
        gains.clear();
        g.InteractEnter();
        EXPECT_EQ(gains, (std::vector<Gain>{{GateType::Power, c.gain}}));
        EXPECT_FALSE(root.activeSelf());
        EXPECT_EQ(effects(c.value > 0.0f ? "Upgrade" : "Downgrade"), 1u);
        e().destroy(root);
        // An effect still alive from this case would be counted again in the next, which expects
        // exactly one.
        step(120);  // the effect ends
    }
}

// At -10 the gate is still level 1, so the reward stays -2. The next 10 would land on 0, which is
// red; the gate moves to 1 instead, and so becomes a green level 0 paying +1.
TEST_F(StatGates, ARedGateShotUpToZeroTurnsGreenAtOne) {
    InteractableGateStat& g = gate(-15.0f, GateType::FireRange);
    engine::GameObject& root = g.gameObject();
    EXPECT_TRUE(shoot(g, 5.0f));
    EXPECT_FLOAT_EQ(g.value, -10.0f);
    EXPECT_EQ(text(root, "Reward"), "-2");
    EXPECT_FALSE(shown(root, "Green"));
    EXPECT_TRUE(shoot(g, 10.0f));
    EXPECT_FLOAT_EQ(g.value, 1.0f);
    EXPECT_EQ(g.Level(), 0);
    EXPECT_EQ(text(root, "Reward"), "+1");
    EXPECT_EQ(text(root, "Current"), "0");
    EXPECT_TRUE(shown(root, "Green"));
    EXPECT_FALSE(shown(root, "Red"));
    g.InteractEnter();
    EXPECT_EQ(gains, (std::vector<Gain>{{GateType::FireRange, 1.0f}}));
    EXPECT_EQ(effects("Upgrade"), 1u);
}

TEST_F(StatGates, AGateGainsAtMostItsCapacityFromWhereItStarted) {
    struct Case {
        float start;
        float power;
        std::optional<int> savedLimit;
        float stopsAt;
    };
    // Without a saved limit, 5 climbs by 5 a shot and holds at 25, which is 20 up. Two shots of
    // 12.5 carry -5 to 20, a climb of 25, so a red start does not simply stop at start plus 20. A
    // saved limit of 10 holds the last gate at 15.
    for (const Case& c : {Case{5.0f, 5.0f, std::nullopt, 25.0f}, Case{-5.0f, 12.5f, std::nullopt, 20.0f},
                          Case{5.0f, 5.0f, 10, 15.0f}}) {
        SCOPED_TRACE(c.start);
        // The limit is stored before the gate is built, so it is in place when the gate starts.
        if (c.savedLimit) e().preferences().setInt(hexring::PlayerPrefsKeys::StatGateIncreaseLimitInt, *c.savedLimit);
        InteractableGateStat& g = gate(c.start);
        // Eight shots are more than any case needs to reach its stop, so the later ones prove that
        // the value holds.
        for (int i = 0; i < 8; ++i) EXPECT_TRUE(shoot(g, c.power)) << "a capped gate still takes the shot";
        EXPECT_FLOAT_EQ(g.value, c.stopsAt);
        EXPECT_FLOAT_EQ(g.InitValue(), c.start);
        EXPECT_TRUE(g.IsMaxed());
        EXPECT_TRUE(shown(g.gameObject(), "Maxed"));
        e().destroy(g.gameObject());
        e().preferences().deleteAll();
        step();
    }
}

TEST_F(StatGates, AnOverrideBeforeTheStartRetunesValueStatAndLock) {
    struct Case {
        hexring::InteractableGateStatRemoteData data;
        GateType type;
        const char* name;
        bool locked;
        std::size_t errors;
    };
    // The second case carries a type that names no stat: one error is logged and the gate keeps
    // its own FireRate, while the value and the lock from the same data still apply.
    const Case cases[] = {
        {{3, -10.0f, GateType::Power, true}, GateType::Power, "Spell Power", true, 0},
        {{3, 12.0f, static_cast<GateType>(7), false}, GateType::FireRate, "Spell Rate", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::clear();
        // There is no step here, so the gate has not started when the override reaches it; the
        // step after the call then starts it with the new data.
        auto& g = gateOf<InteractableGateStat>(build(gate_testing::statGateNode("StatGate", 4.0f, GateType::FireRate)));
        EXPECT_EQ(g.ID(), 3);
        g.AdjustRemoteObject(c.data);
        step();
        EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "gateType 7"), c.errors);
        EXPECT_EQ(g.gateType, c.type);
        EXPECT_FLOAT_EQ(g.InitValue(), c.data.value);
        EXPECT_EQ(text(g.gameObject(), "Name"), c.name);
        EXPECT_EQ(shown(g.gameObject(), "Lock"), c.locked);
        EXPECT_EQ(g.Interactable(), !c.locked);
        EXPECT_EQ(shown(g.gameObject(), "Green"), c.data.value > 0.0f);
        g.isDeactive = false;
        g.InteractEnter();
        // Gains pile up over the cases, so the newest is read. The two cases expect different
        // types, so a leftover gain could not pass for the second.
        EXPECT_EQ(gains.back().type, c.type);
        e().destroy(g.gameObject());
        step();
    }
}

}  // namespace
