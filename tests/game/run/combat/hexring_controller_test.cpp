#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/object_document.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_order.h"
#include "game/foundation/stats/gate_type.h"
#include "game/run/combat/hexring_controller.h"
#include "game/run/combat/spell_holder.h"
#include "support/expect_near.h"
#include "support/spell_ring_fixture.h"

namespace {

using hexring::HexringController;
using hexring::PlayerSignals;
using hexring::SpellSignals;
using namespace testing_support::cards;

// The ring over a loadout of four orders, holder 0's evolved when asked; every selection is noted
// by the index of the holder whose order it is, after the holders have counted down.
class Ring : public ring_testing::SpellRingFixture {
protected:
    void start(bool evolvedFirst = false) {
        if (evolvedFirst) setProgress(Fire0, 0, true);
        saveOrders({{Fire0}, {Air0}, {Water0, Dual0}, {Earth0}});
        buildRing();
        SpellSignals::SelectSpellOrder.add(engine::Delegate<void(hexring::SpellOrder&)>::callable(
            this, [this](hexring::SpellOrder& order) { selections.push_back(holderOf(order)); }));
        step();
    }

    int holderOf(const hexring::SpellOrder& order) {
        for (int i = 0; i < 4; ++i) {
            if (holder(i).GetSpellOrder().get() == &order) return i;
        }
        return -1;
    }
    void cast() {
        SpellSignals::PreviewBullet.raise();
        SpellSignals::OnThrewBullet.raise();
    }
    // A cast, then the time its turn takes at time scale 1.
    void castAndTurn() {
        cast();
        step(TurnFrames);
    }
    // The whole turns of the ring about up, as a yaw in (-180, 180].
    float yaw() {
        float y = turning().transform().rotation().eulerAngles().y;
        while (y > 180.0f) y -= 360.0f;
        return y;
    }

    static constexpr int TurnFrames = 13;  // 0.1 s delay + 0.1 s turn, and a frame to spare
    std::vector<int> selections;
};

TEST_F(Ring, SelectsHolderZeroBeforeItsFirstFrameAndTheNextOnlyOnceATurnCompletes) {
    start();
    ASSERT_EQ(selections, (std::vector<int>{0}));
    cast();
    EXPECT_EQ(ring().SpellHolderIndex(), 1);
    step(6);
    EXPECT_EQ(selections, (std::vector<int>{0})) << "selected before the turn is done";
    step(TurnFrames - 6);
    EXPECT_EQ(selections, (std::vector<int>{0, 1}));
    for (int turn = 0; turn < 3; ++turn) castAndTurn();
    EXPECT_EQ(selections, (std::vector<int>{0, 1, 2, 3, 0}));
}

// After every turn the selected holder stands where holder 0 stood, at the front of the ring.
TEST_F(Ring, EachTurnBringsTheSelectedHolderToTheFront) {
    start();
    const engine::Vector3 front = holder(0).transform().position();
    for (int turn = 1; turn <= 4; ++turn) {
        castAndTurn();
        SCOPED_TRACE(turn);
        testing_support::expectNear(holder(turn % 4).transform().position(), front);
    }
}

class SecondCast : public Ring, public ::testing::WithParamInterface<int> {};

// A second cast while the first turn is still waiting (0 and 3 frames later) or turning (8)
// completes it at once, its selection included, and the ring still ends on whole quarter turns.
TEST_P(SecondCast, CompletesTheRunningTurnFirst) {
    start();
    cast();
    step(GetParam());
    cast();
    EXPECT_EQ(selections, (std::vector<int>{0, 1})) << "the first turn's selection comes with the second cast";
    EXPECT_NEAR(yaw(), -90.0f, 1e-3f);
    step(TurnFrames);
    EXPECT_EQ(selections, (std::vector<int>{0, 1, 2}));
    EXPECT_NEAR(std::abs(yaw()), 180.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(FramesBetween, SecondCast, ::testing::Values(0, 3, 8));

// At half the fire-rate bound the ring's pace is 1.5: the turn takes 0.1 / 1.5 s after its 0.1 s
// delay, and the flight into the wand 0.4 / 1.5 s.
TEST_F(Ring, HalfTheFireRateBoundTurnsAndFliesOneAndAHalfTimesAsFast) {
    const engine::Vector3 spawnPoint{0.5f, 1.5f, 3.0f};
    PlayerSignals::GetBulletArgs.add(engine::Delegate<float(hexring::GateType)>::callable(
        this, [](hexring::GateType) { return fireRateBound() / 2.0f; }));
    PlayerSignals::GetBulletSpawnPoint.add(
        engine::Delegate<engine::Vector3()>::callable(this, [spawnPoint] { return spawnPoint; }));
    start();
    EXPECT_FLOAT_EQ(HexringController::TimeScale(), 1.5f);

    cast();
    step(1, 0.1 + 0.1 / 1.5 - 0.005);
    EXPECT_EQ(selections.size(), 1u);
    step(1, 0.01);
    EXPECT_EQ(selections.size(), 2u);

    hexring::SpellHolder& flying = holder(1);
    SpellSignals::PreviewBullet.raise();
    step(1, 0.4 / 1.5 - 0.01);
    EXPECT_GT(flying.holder->transform().localScale().x, 0.0f);
    step(1, 0.02);
    EXPECT_FLOAT_EQ(flying.holder->transform().localScale().x, 0.0f);
    testing_support::expectNear(flying.holder->transform().position(), spawnPoint);
    EXPECT_FLOAT_EQ(holder(0).holder->transform().localScale().x, 1.0f) << "only the selected holder flies";
}

// Only the selected holder flies into the wand; once the turn is done every holder is back at rest.
TEST_F(Ring, TheFlownHolderReturnsToRestWhenTheTurnCompletes) {
    start();
    cast();
    step(3);
    EXPECT_LT(holder(0).holder->transform().localScale().x, 1.0f);
    step(TurnFrames + 6);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        testing_support::expectNear(holder(i).holder->transform().localPosition(), hexring::SpellHolder::RestPosition);
        EXPECT_FLOAT_EQ(holder(i).holder->transform().localScale().x, 1.0f);
    }
}

struct EvolvedCase {
    std::string name;
    int interval;
    // Reload the loadout after this many selections, when given.
    std::optional<int> reloadAfter;
    std::vector<int> firesEvolvedAt;
};

void PrintTo(const EvolvedCase& c, std::ostream* out) { *out << c.name; }

class EvolvedSelections : public Ring, public ::testing::WithParamInterface<EvolvedCase> {};

// The selections (0 is the one before the first frame) at which holder 0's evolved order fires
// evolved, with what its power says at each of them; no other order ever counts down.
TEST_P(EvolvedSelections, FireAtTheWholeStepsOfTheInterval) {
    const EvolvedCase& c = GetParam();
    hexring::RemoteConfigContainer::EvolveInterval = c.interval;
    start(true);
    std::vector<int> firedAt;
    for (int selection = 0; selection <= 24; ++selection) {
        if (selection > 0) castAndTurn();
        ASSERT_EQ(selections.back(), selection % 4);
        const hexring::SpellOrder& order = *holder(0).GetSpellOrder();
        ASSERT_TRUE(order.isEvolved);
        if (selection % 4 == 0 && order.FiresEvolved()) {
            firedAt.push_back(selection);
            EXPECT_FLOAT_EQ(order.power(), order.NonEvolvedPower() + order.EvolvedPower()) << selection;
        }
        for (int i = 1; i < 4; ++i) EXPECT_EQ(holder(i).GetSpellOrder()->cooldownForEvolved, 1.0f);
        if (c.reloadAfter && selection == *c.reloadAfter) data().ResetRuntimeSpellOrders(true);
    }
    EXPECT_EQ(firedAt, c.firesEvolvedAt);
}

INSTANTIATE_TEST_SUITE_P(
    Intervals, EvolvedSelections,
    ::testing::Values(EvolvedCase{"Every8", 8, std::nullopt, {8, 16, 24}},
                      EvolvedCase{"Every5", 5, std::nullopt, {4, 12, 20}},
                      EvolvedCase{"Every3", 3, std::nullopt, {4, 8, 12, 16, 20, 24}},
                      EvolvedCase{"Every0", 0, std::nullopt, {0, 4, 8, 12, 16, 20, 24}},
                      EvolvedCase{"ReloadRestartsTheCount", 8, 5, {16, 24}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
