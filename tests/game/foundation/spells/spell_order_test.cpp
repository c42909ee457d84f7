/*
 * Checks how a list of spell cards becomes a shot: elements, bullet count, pattern, pierce,
 * ricochets and power. Tests save spell progress through the fixture, build an order from card ids
 * and call PrepareOrder, which moves slots to their saved levels and derives the fields read
 * afterwards. Later tests cover joining two orders, cloning one for a projectile, and the
 * countdown that decides when evolved bonuses count. Progress has to be saved before PrepareOrder,
 * because the derivation reads it at that moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/foundation/spells/spell_order.h"
#include "support/loadout_fixture.h"

namespace {

using hexring::Elements;
using hexring::ShotPatternType;
using hexring::SpellOrder;
using namespace testing_support::cards;

// Cards, saved state and countdown go in; the other fields are what the order must read after
// PrepareOrder. The power field leaves out evolvedPower while the countdown is above 0.
struct Derivation {
    const char* name;
    std::vector<int> slots;
    std::set<int> evolved;  // spells saved as evolved
    // Copied to cooldownForEvolved. At 0 or below the evolved bonus counts, so an evolved Fire0
    // gives 10 at 1, but 10 + 5 = 15 at both 0 and -0.5.
    float cooldown;
    Elements element;
    // Set for an evolved Fire0 even while the countdown runs; elementType takes it over once the
    // countdown is out. An evolved Fire0 beside a plain Air0 is Lightning at 1 and Fire at 0.
    Elements evolvedElement;
    // One bullet is the base, even with no cards. Dual0 adds 1 and Diagonal0 adds 2, so the pair
    // gives 1 + 1 + 2 = 4 in either order, with Diagonal winning as the pattern.
    int bullets;
    ShotPatternType pattern;
    int pierce;
    int ricochets;
    float nonEvolvedPower;
    float evolvedPower;
    // Not a test for evolved bonuses in general: an evolved IceShard0 leaves this false and still
    // raises power to 4 + 3 = 7 at countdown 0.
    bool isEvolved;
    float power;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures instead
// of the bytes of the struct.
void PrintTo(const Derivation& d, std::ostream* os) { *os << d.name; }

class Derive : public testing_support::LoadoutFixture, public ::testing::WithParamInterface<Derivation> {};

constexpr auto None = Elements::None;
constexpr auto NoPattern = ShotPatternType::None;

TEST_P(Derive, TheShotOfTheCards) {
    const auto& c = GetParam();
    // Level 0 keeps each slot on the card the row names, so the evolved flag alone changes the
    // outcome.
    for (int id : c.evolved) setProgress(id, 0, true);
    auto order = this->order(c.slots);
    // Must precede PrepareOrder, since the element derived there depends on the countdown.
    order->cooldownForEvolved = c.cooldown;
    order->PrepareOrder();
    EXPECT_EQ(order->elementType, c.element);
    EXPECT_EQ(order->evolvedElementType, c.evolvedElement);
    EXPECT_EQ(order->bulletCount, c.bullets);
    EXPECT_EQ(order->shotPatternType, c.pattern);
    EXPECT_EQ(order->pierceCount, c.pierce);
    EXPECT_EQ(order->ricochetCount, c.ricochets);
    EXPECT_FLOAT_EQ(order->NonEvolvedPower(), c.nonEvolvedPower);
    EXPECT_FLOAT_EQ(order->EvolvedPower(), c.evolvedPower);
    EXPECT_EQ(order->isEvolved, c.isEvolved);
    EXPECT_FLOAT_EQ(order->power(), c.power);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, Derive,
    ::testing::Values(
        Derivation{"one_fire", {Fire0}, {}, 1, Elements::Fire, None, 1, NoPattern, 0, 0, 10, 0, false, 10},
        Derivation{"evolved_fire_counting_down", {Fire0}, {Fire0}, 1, Elements::Fire, Elements::Fire, 1, NoPattern, 0, 0, 10, 5, true, 10},
        Derivation{"evolved_fire_counted_down", {Fire0}, {Fire0}, 0, Elements::Fire, Elements::Fire, 1, NoPattern, 0, 0, 10, 5, true, 15},
        Derivation{"evolved_fire_below_zero", {Fire0}, {Fire0}, -0.5f, Elements::Fire, Elements::Fire, 1, NoPattern, 0, 0, 10, 5, true, 15},
        Derivation{"fire_and_air_make_lightning", {Fire0, Air0}, {}, 1, Elements::Lightning, None, 1, NoPattern, 0, 0, 18, 0, false, 18},
        Derivation{"fire_twice_stays_fire", {Fire0, Fire0}, {}, 1, Elements::Fire, None, 1, NoPattern, 0, 0, 20, 0, false, 20},
        Derivation{"water_and_earth_make_plant", {Water0, Earth0}, {}, 1, Elements::Plant, None, 1, NoPattern, 0, 0, 20, 0, false, 20},
        Derivation{"evolved_fire_with_air_counting_down", {Fire0, Air0}, {Fire0}, 1, Elements::Lightning, Elements::Fire, 1, NoPattern, 0, 0, 18, 5, true, 18},
        Derivation{"evolved_fire_with_air_counted_down", {Fire0, Air0}, {Fire0}, 0, Elements::Fire, Elements::Fire, 1, NoPattern, 0, 0, 18, 5, true, 23},
        Derivation{"both_evolved_counted_down", {Fire0, Air0}, {Fire0, Air0}, 0, Elements::Lightning, Elements::Lightning, 1, NoPattern, 0, 0, 18, 9, true, 27},
        Derivation{"dual_then_diagonal", {Dual0, Diagonal0}, {}, 1, None, None, 4, ShotPatternType::Diagonal, 0, 0, 3, 0, false, 3},
        Derivation{"diagonal_then_dual", {Diagonal0, Dual0}, {}, 1, None, None, 4, ShotPatternType::Diagonal, 0, 0, 3, 0, false, 3},
        Derivation{"dual_alone", {Dual0}, {}, 1, None, None, 2, ShotPatternType::Dual, 0, 0, 1, 0, false, 1},
        Derivation{"dual_evolved", {Dual0}, {Dual0}, 0, None, None, 3, ShotPatternType::Dual, 0, 0, 1, 0, false, 1},
        Derivation{"ricochet", {Ricochet0}, {}, 1, None, None, 1, NoPattern, 0, 1, 3, 0, false, 3},
        Derivation{"ricochet_evolved_does_not_evolve_the_order", {Ricochet0}, {Ricochet0}, 0, None, None, 1, NoPattern, 0, 2, 3, 0, false, 3},
        Derivation{"ice_shard", {IceShard0}, {}, 1, None, None, 1, NoPattern, 2, 0, 4, 0, false, 4},
        Derivation{"ice_shard_evolved_adds_power_only", {IceShard0}, {IceShard0}, 0, None, None, 1, NoPattern, 2, 0, 4, 3, false, 7},
        Derivation{"evolve_card_adds_nothing", {Evolve0}, {}, 1, None, None, 1, NoPattern, 0, 0, 0, 0, false, 0},
        Derivation{"empty_slots_add_nothing", {Empty, Empty, Empty}, {}, 1, None, None, 1, NoPattern, 0, 0, 0, 0, false, 0},
        Derivation{"no_slots", {}, {}, 1, None, None, 1, NoPattern, 0, 0, 0, 0, false, 0},
        Derivation{"full_order", {Fire0, Diagonal0, Ricochet0}, {}, 1, Elements::Fire, None, 3, ShotPatternType::Diagonal, 0, 1, 15, 0, false, 15}),
    [](const auto& info) { return std::string(info.param.name); });

class Order : public testing_support::LoadoutFixture {};

// Fire0 to Fire2 are levels of one spell, with progress saved under Fire0. PrepareOrder rewrites
// the slots themselves, and the same order can be prepared again after a level change: 10 + 8 = 18
// at level 0, then 12 + 8 = 20 at level 1.
TEST_F(Order, SlotsMoveToTheirSpellsSavedLevel) {
    auto placedHigh = order({Fire2, Air0});
    placedHigh->PrepareOrder();
    EXPECT_EQ(slotIds(*placedHigh), (std::vector<int>{Fire0, Air0})) << "saved level 0";
    EXPECT_FLOAT_EQ(placedHigh->power(), 18);

    setProgress(Fire0, 1);
    placedHigh->PrepareOrder();
    EXPECT_EQ(slotIds(*placedHigh), (std::vector<int>{Fire1, Air0}));
    EXPECT_FLOAT_EQ(placedHigh->power(), 20);
}

TEST_F(Order, ASavedLevelPastTheChainReadsAsItsLastLevel) {
    // Out of range on both sides: 7 is held to the last card, Fire2, and -2 to the first, Air0.
    setProgress(Fire0, 7);
    setProgress(Air0, -2);
    auto o = order({Fire0, Air1});
    o->PrepareOrder();
    EXPECT_EQ(slotIds(*o), (std::vector<int>{Fire2, Air0})) << "no slot is left without a card";
    data().savedSpellOrders = {o, order({Empty}), order({Empty}), order({Empty})};
    data().Save();
    // Ids 3 and 4 belong to Fire2 and Air0, so the save holds the cards after the move, not the
    // ones first placed.
    EXPECT_NE(saveText().find("\"affectorIds\": [\n        3,\n        4\n      ]"), std::string::npos) << saveText();
}

TEST_F(Order, EvolvedElementsStayFromTheLastEvolvedDerivation) {
    // One order is used for both derivations on purpose: a new one would start at None and hide
    // that the field outlives the card that set it.
    setProgress(Fire0, 0, true);
    auto o = order({Fire0});
    o->PrepareOrder();
    EXPECT_EQ(o->evolvedElementType, Elements::Fire);
    setProgress(Fire0, 0, false);
    (*o->affectors)[0] = engine::Ref<hexring::SpellAffectorDataBaseSo>(card(Air0));
    o->PrepareOrder();
    EXPECT_EQ(o->elementType, Elements::Air);
    EXPECT_EQ(o->evolvedElementType, Elements::Fire) << "a derivation that is not evolved leaves it";
}

TEST_F(Order, JoiningAppendsIntoANewListOfTheFirstOrder) {
    auto a = order({Fire0});
    auto b = order({Air0});
    // A second owner of the list, so it stays alive and comparable after the join gives the first
    // order another one.
    const auto oldList = a->affectors;
    auto joined = a + b;
    EXPECT_EQ(joined, a) << "the first order itself, changed";
    EXPECT_EQ(slotIds(*a), (std::vector<int>{Fire0, Air0}));
    EXPECT_NE(a->affectors, oldList);
    EXPECT_EQ(oldList->size(), 1u) << "holders of the earlier list keep it";

    // An order with a null list counts as absent, and the join hands back the other order itself.
    // With no list on either side, here with a null pointer on the right, the result is a new
    // order with an empty list and a full countdown of 1.
    auto listless = std::make_shared<SpellOrder>();
    listless->affectors.reset();
    EXPECT_EQ(a + listless, a);
    EXPECT_EQ(a->affectors->size(), 2u) << "unchanged";
    EXPECT_EQ(listless + b, b);
    auto neither = listless + std::shared_ptr<SpellOrder>();
    ASSERT_NE(neither, nullptr);
    EXPECT_NE(neither, listless);
    ASSERT_NE(neither->affectors, nullptr);
    EXPECT_TRUE(neither->affectors->empty());
    EXPECT_EQ(neither->cooldownForEvolved, 1.0f);
}

TEST_F(Order, ACloneSharesTheSlotListButCountsItsOwnRicochets) {
    auto source = order({Ricochet0, Fire0});
    source->cooldownForEvolved = 0.25f;
    source->affectorIds = {10, 1};
    // Set by hand so that a copy of it would show; the derivation below is not evolved and leaves
    // Water in place.
    source->evolvedElementType = Elements::Water;
    source->PrepareOrder();
    SpellOrder projectile;
    projectile.Clone(*source);
    EXPECT_EQ(projectile.affectors, source->affectors);
    EXPECT_EQ(projectile.ricochetCount, 1);
    EXPECT_FLOAT_EQ(projectile.power(), source->power());
    EXPECT_EQ(projectile.cooldownForEvolved, 0.25f);
    EXPECT_EQ(projectile.evolvedElementType, Elements::None) << "not copied";
    EXPECT_TRUE(projectile.affectorIds.empty()) << "not copied";

    // A push through the clone also changes what the source derives next. ricochetCount is a plain
    // value, so using one up on the clone leaves the source at 1.
    projectile.affectors->push_back(engine::Ref<hexring::SpellAffectorDataBaseSo>(card(Air0)));
    EXPECT_EQ(source->affectors->size(), 3u) << "one list, seen through both";
    --projectile.ricochetCount;
    EXPECT_EQ(source->ricochetCount, 1);
}

// Whole steps: at every interval the countdown is still above 0 one step short of it and exactly 0
// at it, where steps of 1 / interval subtracted in float stop just above 0 for 5, 7 or 9.
TEST(EvolvedCountdown, RunsOutExactlyAtTheIntervalAndRestartsAtOne) {
    // For interval 5, four steps stay above 0, the fifth gives exactly 0 and the sixth goes below.
    // For interval 1 the inner loop does not run, and the first check sees the starting value.
    for (int interval = 1; interval <= 64; ++interval) {
        SCOPED_TRACE(interval);
        SpellOrder order;
        for (int step = 1; step < interval; ++step) order.CountDownEvolved(interval);
        EXPECT_GT(order.cooldownForEvolved, 0.0f);
        order.CountDownEvolved(interval);
        EXPECT_EQ(order.cooldownForEvolved, 0.0f);
        order.CountDownEvolved(interval);
        EXPECT_LT(order.cooldownForEvolved, 0.0f);
        // The countdown goes on past 0 until this call, which clears the step count together with
        // the value.
        order.RestartEvolvedCountdown();
        EXPECT_EQ(order.cooldownForEvolved, 1.0f);
        EXPECT_EQ(order.evolvedSteps, 0);
    }
    SpellOrder everyStep;
    // A NaN from dividing by 0 would fail the check below too, since no comparison with NaN holds.
    everyStep.CountDownEvolved(0);
    EXPECT_LE(everyStep.cooldownForEvolved, 0.0f) << "an interval of 0 runs out at once";
    SpellOrder copy;
    copy.Clone(everyStep);
    EXPECT_EQ(copy.evolvedSteps, 1);
}

}  // namespace
