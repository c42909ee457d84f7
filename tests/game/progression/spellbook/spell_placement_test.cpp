/*
 * Checks which spell cards may go into a slot of an order and what text a refusal leaves behind.
 * Each table row becomes a target order, a second order that can serve as the source, and a param
 * joining them; IsAvailableToPlace answers on that param and puts any refusal text into its
 * ErrorMessage. The last test calls the two separate checks directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/spellbook/spell_affector_place_param.h"
#include "game/progression/spellbook/spellbook_ui.h"
#include "support/loadout_fixture.h"

namespace {

using hexring::SpellAffectorPlaceParam;
using hexring::SpellbookUI;
using namespace testing_support::cards;

constexpr int NoSlot = -1;

struct Placement {
    const char* name;
    std::vector<int> target;  // the cards of the target order
    int targetSlot;           // NoSlot: a slot the order does not have
    int selected;
    bool fromSameOrder;
    bool allowed;
    const char* message;
};

void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }

class PlacementRules : public testing_support::LoadoutFixture, public ::testing::WithParamInterface<Placement> {};

TEST_P(PlacementRules, Answer) {
    const auto& c = GetParam();
    auto target = order(c.target);
    auto other = order({Empty});
    // A null slot stands for a place the order lacks. NoSlot has to be tested before the cast,
    // since -1 as a size_t would index far past the end.
    const hexring::SpellAffectorDataBaseSo* inSlot =
        c.targetSlot == NoSlot ? nullptr : (*target->affectors)[static_cast<std::size_t>(c.targetSlot)].get();
    SpellAffectorPlaceParam param(target.get(), card(c.selected), inSlot, c.fromSameOrder ? target.get() : other.get(), "");
    EXPECT_EQ(SpellbookUI::IsAvailableToPlace(param), c.allowed);
    EXPECT_EQ(param.ErrorMessage, c.message);
}

// The card about to be covered still counts: Water onto Fire in {Fire0, Air0, Empty} is refused,
// though only two elements would remain. With the slot missing, the element rule adds no second
// message.
INSTANTIATE_TEST_SUITE_P(
    SpellBook, PlacementRules,
    ::testing::Values(
        Placement{"missing_slot", {Fire0}, NoSlot, Air0, false, false, "Place is not available!\n"},
        Placement{"missing_slot_is_the_only_message", {Fire0, Air0}, NoSlot, Water0, false, false, "Place is not available!\n"},
        Placement{"second_element", {Fire0, Empty}, 1, Air0, false, true, ""},
        Placement{"empty_cards_are_not_elements", {Empty, Empty, Empty}, 0, Air0, false, true, ""},
        Placement{"third_element", {Fire0, Air0, Empty}, 2, Water0, false, false, "Not allowed more than 2 elemental!\n"},
        Placement{"onto_one_of_the_two", {Fire0, Air0, Empty}, 0, Water0, false, false, "Not allowed more than 2 elemental!\n"},
        Placement{"moved_within_its_order", {Fire0, Air0, Empty}, 2, Fire0, true, true, ""},
        Placement{"other_kinds_always_pass", {Fire0, Air0, Empty}, 2, Ricochet0, false, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs without a table row, so it must not call GetParam.
TEST_F(PlacementRules, AnAutomaticFillHasNoSourceOrderAndMessagesAppend) {
    auto target = order({Fire0, Water0, Empty});
    SpellAffectorPlaceParam param(target.get(), card(Earth0), card(Empty), nullptr, "");
    param.ErrorMessage = "earlier\n";
    EXPECT_FALSE(SpellbookUI::CheckElementalCountLessThanTwo(param));
    EXPECT_EQ(param.ErrorMessage, "earlier\nNot allowed more than 2 elemental!\n");
    SpellAffectorPlaceParam missing(target.get(), card(Earth0), nullptr, nullptr, "");
    EXPECT_FALSE(SpellbookUI::CheckIsUnlockedTargetPlace(missing));
    EXPECT_EQ(missing.ErrorMessage, "Place is not available!\n");
}

}  // namespace
