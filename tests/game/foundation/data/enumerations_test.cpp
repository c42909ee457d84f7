/*
 * Checks the name tables of the game's enumerations and the flag arithmetic of Elements. A typed
 * suite runs the same round trip for each listed enumeration, from value to name and back, and
 * also tries values outside the table. The plain tests then fix particular names and numbers that
 * keys and labels rely on, and the bit operations that combine elements.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/foundation/config/records/chest_type.h"
#include "game/foundation/fx/sound_type.h"
#include "game/foundation/signals/state_enum.h"
#include "game/foundation/spells/elements.h"
#include "game/foundation/spells/shot_pattern_type.h"
#include "game/foundation/spells/upgrade_card_type.h"
#include "game/foundation/stats/gate_type.h"
#include "game/run/combat/split_mode.h"

namespace {

using namespace hexring;

// The fixture is empty; it exists to carry the type parameter, and a new enumeration joins the
// checks by being added to the list below.
template <class E>
class EnumerationNames : public ::testing::Test {};

using AllEnumerations =
    ::testing::Types<GateType, UpgradeCardType, Elements, ShotPatternType, ChestType, SoundType, StateEnum, SplitMode>;
TYPED_TEST_SUITE(EnumerationNames, AllEnumerations);

TYPED_TEST(EnumerationNames, EveryNameRoundTripsAndUnnamedValuesThrow) {
    using E = TypeParam;
    // Tracks the largest named value so that highest + 1 is certain to be unnamed. Gaps inside the
    // range are not probed here, as Elements has one at 1.
    int highest = 0;
    for (E value : EnumValues<E>()) {
        const std::string_view name = ToString(value);
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(ParseEnum<E>(name), value) << name;
        highest = std::max(highest, static_cast<int>(value));
    }
    EXPECT_EQ(ParseEnum<E>("NoSuchName"), std::nullopt);
    // One value below and one above the named range. For both, ToString has to throw, and the text
    // must contain the enumeration's type name so a log shows which table was asked.
    for (int unnamed : {-1, highest + 1}) {
        try {
            (void)ToString(static_cast<E>(unnamed));
            ADD_FAILURE() << "value " << unnamed << " has a name";
        } catch (const std::out_of_range& failure) {
            EXPECT_NE(std::string(failure.what()).find(EnumNames<E>::typeName), std::string::npos) << failure.what();
        }
    }
}

TEST(EnumerationNamesTest, NamesBuildTheKeysAndLabelsLaterCodeReads) {
    // ToString gives a string_view, which has to become a std::string before it can be appended to
    // the prefix.
    EXPECT_EQ("currency_card_" + std::string(ToString(UpgradeCardType::CARD_FIRE)), "currency_card_CARD_FIRE");
    EXPECT_EQ(ToString(UpgradeCardType::CARD_ICESHARD), "CARD_ICESHARD");
    // Casting from a number fixes the value as well as the name: inserting an enumerator before
    // this one would shift it and fail here.
    EXPECT_EQ(ToString(static_cast<SoundType>(17)), "AirExplosion");
    EXPECT_EQ(ToString(static_cast<ChestType>(5)), "LEGENDARY");
    EXPECT_EQ(ToString(Elements::Fire), "Fire");
    static_assert(ToString(StateEnum::BossState) == "BossState", "names are there at compile time too");
}

TEST(EnumerationNamesTest, StateNamesParseIgnoringCaseWhenAsked) {
    EXPECT_EQ(ParseEnum<StateEnum>("runstate", true), StateEnum::RunState);
    EXPECT_EQ(ParseEnum<StateEnum>("runstate"), std::nullopt);
    // Ignoring case does not loosen the length: "RunStates" has one letter too many and still
    // finds nothing.
    EXPECT_EQ(ParseEnum<StateEnum>("RunStates", true), std::nullopt);
}

// A named pair is the bitwise OR of two distinct single elements. Because their bits do not
// overlap, taking one away by & ~ or by ^ leaves exactly the other: Steam without Fire is Water.
TEST(ElementsTest, NamedPairsAreTheirTwoElements) {
    struct Pair {
        Elements named, first, second;
    };
    const Pair pairs[] = {
        {Elements::Lightning, Elements::Fire, Elements::Air},  {Elements::Steam, Elements::Fire, Elements::Water},
        {Elements::Ice, Elements::Air, Elements::Water},       {Elements::Volcanic, Elements::Fire, Elements::Earth},
        {Elements::Sand, Elements::Air, Elements::Earth},      {Elements::Plant, Elements::Water, Elements::Earth},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(p.first | p.second, p.named) << ToString(p.named);
        EXPECT_TRUE(HasFlag(p.named, p.first));
        EXPECT_TRUE(HasFlag(p.named, p.second));
        EXPECT_EQ(p.named & ~p.first, p.second) << ToString(p.named);
        EXPECT_EQ(p.named ^ p.second, p.first) << ToString(p.named);
    }
}

TEST(ElementsTest, FlagTestsAndMixesWithoutAName) {
    Elements mix = Elements::Fire;
    mix |= Elements::Water;
    EXPECT_EQ(mix, Elements::Steam);
    EXPECT_TRUE(HasFlag(mix, Elements::None));  // every value has the empty set
    // HasFlag wants all bits of the flag present. Steam shares Water with Ice but lacks Air, so a
    // partial overlap counts as false.
    EXPECT_FALSE(HasFlag(mix, Elements::Ice));   // only one of Air and Water
    EXPECT_FALSE(HasFlag(Elements::None, Elements::Fire));
    mix &= ~Elements::Fire;
    EXPECT_EQ(mix, Elements::Water);

    // Three elements together, and the unused 1, have no name of their own.
    EXPECT_THROW((void)ToString(Elements::Fire | Elements::Air | Elements::Water), std::out_of_range);
    // The cast is legal although no enumerator has this value, so the name lookup has to reject it
    // at run time.
    EXPECT_THROW((void)ToString(static_cast<Elements>(1)), std::out_of_range);
    EXPECT_FALSE(IsDefined(Elements::Fire | Elements::Air | Elements::Water));
}

}  // namespace
