#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/scene/game_object.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/run/combat/spell_holder.h"
#include "game/run/effects/new_object_effect.h"
#include "support/expect_near.h"
#include "support/spell_ring_fixture.h"

namespace {

using hexring::SpellSignals;
using namespace testing_support::cards;

class Holders : public ring_testing::SpellRingFixture {
protected:
    void SetUp() override {
        SpellRingFixture::SetUp();
        highlight = engine::Material::load(hexring::ConstValues::NewObjectEffectMaterialPath)->shader;
    }

    // The loadout's orders change in memory and the ring hears of it, as a slot layer makes it.
    void refill(int order, const std::vector<int>& ids) {
        data().savedSpellOrders[static_cast<std::size_t>(order)] = this->order(ids);
        SpellSignals::SpellOrdersChanged.raise();
    }
    bool flashes(const engine::GameObject& orb) const {
        for (const engine::Renderer* renderer : orb.getComponentsInChildren<engine::Renderer>(true)) {
            for (const auto& material : renderer->sharedMaterials()) {
                if (material && material->shader == highlight) return true;
            }
        }
        return false;
    }
    // Per orb of the holder, whether it flashes.
    std::vector<bool> flashing(int i) {
        std::vector<bool> out;
        for (const auto& orb : holder(i).SpellVisuals()) out.push_back(orb && flashes(*orb));
        return out;
    }
    std::vector<engine::Ref<engine::GameObject>> allOrbs() {
        std::vector<engine::Ref<engine::GameObject>> out;
        for (int i = 0; i < 4; ++i) {
            for (const auto& orb : holder(i).SpellVisuals()) out.push_back(orb);
        }
        return out;
    }

    std::string highlight;
};

// The first fill flashes nothing; orbs sit 0.4 apart in the rows of their count; a card that takes
// no slot shows no orb.
TEST_F(Holders, TheFirstFillShowsAnOrbPerSlotCardAndFlashesNone) {
    card(Evolve0)->requiresSlot = false;
    saveOrders({{Fire0}, {Air0, Water0}, {Fire0, Dual0, Ricochet0}, {Earth0, Evolve0}});
    buildRing();
    step();
    const std::vector<std::vector<engine::Vector3>> expected = {
        {{0, 0, 0}}, {{-0.4f, 0, 0}, {0.4f, 0, 0}}, {{-0.4f, 0, 0}, {0.4f, 0, 0}, {0, 0, 0.4f}}, {{0, 0, 0}}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& orbs = holder(i).SpellVisuals();
        ASSERT_EQ(orbs.size(), expected[static_cast<std::size_t>(i)].size());
        for (std::size_t j = 0; j < orbs.size(); ++j) {
            ASSERT_TRUE(orbs[j]);
            EXPECT_EQ(orbs[j]->transform().parent(), &holder(i).holder->transform());
            testing_support::expectNear(orbs[j]->transform().localPosition(), expected[static_cast<std::size_t>(i)][j]);
        }
        EXPECT_EQ(flashing(i), std::vector<bool>(orbs.size(), false));
    }
}

// A holder that showed one orb and now shows three flashes the orbs at positions 1 and 2 only, for
// the highlight's real time.
TEST_F(Holders, ARefillFlashesOnlyTheOrbsBeyondTheCountShownBefore) {
    saveOrders({{Fire0}, {Air0}, {Water0}, {Earth0}});
    buildRing();
    step();
    refill(0, {Fire0, Dual0, Ricochet0});
    EXPECT_EQ(flashing(0), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(flashing(1), (std::vector<bool>{false}));
    step(static_cast<int>(hexring::NewObjectEffect::HighlightSeconds * 60) + 2);
    EXPECT_EQ(flashing(0), (std::vector<bool>{false, false, false}));
}

// A two-slot grant refills every holder twice in one frame: the orbs that flash after the first
// refill go back to the pool and come out again for the second, and none of them may flash then,
// nor later; the copies left idle keep no highlight either.
TEST_F(Holders, AReusedOrbNeverFlashes) {
    saveOrders({{Fire0}, {Air0}, {Water0}, {Earth0}});
    buildRing();
    step();
    data().savedSpellOrders[0] = order({Fire0, Dual0, Ricochet0});
    data().savedSpellOrders[1] = order({Air0, Diagonal0});
    SpellSignals::SpellOrdersChanged.raise();
    const auto lentFirst = allOrbs();
    ASSERT_EQ(flashing(0), (std::vector<bool>{false, true, true}));
    data().savedSpellOrders[0] = order({Fire0});
    SpellSignals::SpellOrdersChanged.raise();
    for (const auto& orb : lentFirst) {
        ASSERT_TRUE(orb);
        EXPECT_FALSE(flashes(*orb)) << orb->name() << (orb->activeSelf() ? " lent out" : " idle");
    }
    step();
    for (const auto& orb : lentFirst) {
        EXPECT_EQ(orb->getComponentInChildren<hexring::NewObjectEffect>(true), nullptr) << orb->name();
    }
    // Lent out again by a holder that shows as many as before: still nothing flashes.
    data().savedSpellOrders[2] = order({Water0, Dual0});
    SpellSignals::SpellOrdersChanged.raise();
    SpellSignals::SpellOrdersChanged.raise();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(flashing(i), std::vector<bool>(holder(i).SpellVisuals().size(), false)) << i;
}

}  // namespace
