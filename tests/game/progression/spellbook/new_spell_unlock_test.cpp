/*
 * Drives the controller that hands out new spells, mostly by raising hub signals as the game
 * would, and reads the outcome from preferences, saved orders and noted signals. An unlock request
 * opens the next locked spell of the remote list or the entry at a given index. Once the whole
 * inventory is unlocked, the same request raises a stack limit instead, walking the list in turn
 * from a saved place. Autofill then puts unlocked spells into the order slots up to those limits.
 * Preferences are shared state, so tests set them before they raise a signal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/signals/delegate.h"
#include "game/foundation/config/records/spell_unlock_order_properties.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_affector_element_data_so.h"
#include "support/spell_unlock_fixture.h"

namespace {

using engine::LogLevel;
using hexring::PlayerPrefsKeys;
using hexring::SpellSignals;
using namespace testing_support::cards;

// Every inventory card of the test table; the list holds the first four of them.
const std::vector<int> inventory{Fire0, Air0, Water0, Earth0, Dual0, Diagonal0, Ricochet0, IceShard0};

class NewSpellUnlock : public testing_support::SpellUnlockFixture {
protected:
    void SetUp() override {
        SpellUnlockFixture::SetUp();
        // This number reappears as game_level=7 in the expected analytics events.
        e().preferences().setInt(PlayerPrefsKeys::VirtualLevelInt, 7);
        SpellSignals::OnUnlockedNewSpell.add(engine::Delegate<void(hexring::SpellAffectorDataBaseSo&)>::callable(
            this, [this](hexring::SpellAffectorDataBaseSo& spell) {
                const int id = data().GetSpellAffectorId(&spell);
                // Reads the unlock flag while the signal is being handled. The expected "still
                // locked" therefore fixes the order: listeners hear of the spell before its flag
                // is written.
                announced.push_back(spell.affectorName + (unlocked(id) ? " unlocked" : " still locked"));
            }));
    }
    // Writes the flags straight to the preferences, so no signal, event or unlock count comes from
    // this preparation.
    void unlockAll(const std::vector<int>& ids) {
        for (int id : ids) e().preferences().setInt(PlayerPrefsKeys::IsUnlockedSpell(id), 1);
    }
    // Keeps the order of the ids passed in, so expected lists must follow the order of the
    // inventory.
    std::vector<int> unlockedOf(const std::vector<int>& ids) {
        std::vector<int> out;
        for (int id : ids) {
            if (unlocked(id)) out.push_back(id);
        }
        return out;
    }
    // Limits of the four listed spells in list order, so a position in the result is a position in
    // the unlock list.
    std::vector<int> stackLimits() {
        std::vector<int> out;
        for (int id : {Fire0, Air0, Water0, Earth0}) out.push_back(stackLimit(id));
        return out;
    }
    // Every placed card of the saved orders by id, the empty card left out.
    std::map<int, int> placed() {
        std::map<int, int> count;
        for (const auto& ids : savedSlotIds()) {
            for (int id : ids) {
                if (id != Empty) ++count[id];
            }
        }
        return count;
    }

    std::vector<std::string> announced;
};

TEST_F(NewSpellUnlock, TheListKeepsTheOrdersInventorySpellsAndTheHubAnswersUntilTheControllerGoes) {
    auto& unlocker = controller();
    std::vector<int> ids;
    for (const auto& spell : unlocker.spellAffectorsToUnlock) ids.push_back(data().GetSpellAffectorId(spell.get()));
    // The other inventory cards, such as Dual0 and Ricochet0, are not in the list and are
    // therefore not handed out as next spells.
    EXPECT_EQ(ids, (std::vector<int>{Fire0, Air0, Water0, Earth0}));
    EXPECT_TRUE(unlocked(Empty));

    EXPECT_EQ(SpellSignals::NextSpellId(), Fire0);
    // Opens the first and third entries. The next spell is then Air0, the first gap in list order,
    // not the one after the last unlocked.
    unlockAll({Fire0, Water0});
    EXPECT_EQ(SpellSignals::NextSpellId(), Air0);
    unlockAll({Air0, Earth0});
    // With no locked entry left the answer is -1, which is not a card id.
    EXPECT_EQ(SpellSignals::NextSpellId(), -1);

    // Destroying the controller must also empty its hub slots; a delegate left behind would call
    // into a destroyed object.
    e().destroyImmediate(unlocker.gameObject());
    EXPECT_FALSE(SpellSignals::NextSpellId);
    EXPECT_FALSE(SpellSignals::UnlockNewSpell);
    EXPECT_FALSE(SpellSignals::AutofillAllSpellOrderSlots);
}

struct UnlockCase {
    const char* name;
    std::vector<int> unlockedBefore;
    // Zero-based index into the unlock list. A negative value asks for the next locked spell, so
    // -4 acts like -1.
    int overrideIndex;
    std::vector<int> unlockedAfter;  // of the inventory
    std::vector<std::string> announced;
    std::vector<std::string> events;
    // Counts unlocks made through the signal. Spells opened beforehand are not included: with
    // Fire0 already open, unlocking Air0 gives 1, not 2.
    int unlockedCount;
    std::size_t errors;
};
void PrintTo(const UnlockCase& c, std::ostream* os) { *os << c.name; }

class UnlockCases : public NewSpellUnlock, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockCases, UnlockCountsAndReports) {
    const UnlockCase& c = GetParam();
    unlockAll(c.unlockedBefore);
    controller();
    SpellSignals::UnlockNewSpell.raise(c.overrideIndex);
    EXPECT_EQ(unlockedOf(inventory), c.unlockedAfter);
    EXPECT_EQ(announced, c.announced);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(pref(PlayerPrefsKeys::UnlockedSpellCountInt), c.unlockedCount);
    EXPECT_EQ(engine::Log::count(LogLevel::Error), c.errors);
    // No case here raises a stack limit, not even the one where the four listed spells are already
    // open.
    EXPECT_EQ(stackLimits(), (std::vector<int>{1, 1, 1, 1}));
}

// Index 2 picks Water0 although Fire0 and Air0 are still locked. Index 4 lies just past the four
// entries, so it logs one error and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    SpellBook, UnlockCases,
    ::testing::Values(
        UnlockCase{"the_next_locked_spell", {}, -1, {Fire0}, {"Fire0 still locked"},
                   {"new_spell_unlocked(spell_name=Fire0, game_level=7)"}, 1, 0},
        UnlockCase{"unlocked_ones_are_passed", {Fire0}, -1, {Fire0, Air0}, {"Air0 still locked"},
                   {"new_spell_unlocked(spell_name=Air0, game_level=7)"}, 1, 0},
        UnlockCase{"below_minus_one_is_the_next_too", {}, -4, {Fire0}, {"Fire0 still locked"},
                   {"new_spell_unlocked(spell_name=Fire0, game_level=7)"}, 1, 0},
        UnlockCase{"a_purchase_names_the_third_entry", {}, 2, {Water0}, {"Water0 still locked"},
                   {"new_spell_unlocked(spell_name=Water0, game_level=7)"}, 1, 0},
        UnlockCase{"an_entry_past_the_list_unlocks_nothing", {}, 4, {}, {}, {}, 0, 1},
        // Spells outside the list are still locked: no next spell and no stack to raise.
        UnlockCase{"every_listed_spell_unlocked", {Fire0, Air0, Water0, Earth0}, -1, {Fire0, Air0, Water0, Earth0}, {}, {},
                   0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class StackIncrease : public NewSpellUnlock {
protected:
    void SetUp() override {
        NewSpellUnlock::SetUp();
        // The whole inventory has to be open, not just the listed spells; otherwise the request
        // raises no stack.
        unlockAll(inventory);
        // At least one counted unlock is needed as well. With 0 the limits stay as they are, as a
        // test below shows.
        e().preferences().setInt(PlayerPrefsKeys::UnlockedSpellCountInt, 1);
    }
    // Raises one request per group and notes the limits after it, so the result shows the order of
    // the raises and not just their sum.
    std::vector<std::vector<int>> limitsAfterEachGroup(int groups) {
        std::vector<std::vector<int>> out;
        for (int i = 0; i < groups; ++i) {
            SpellSignals::UnlockNewSpell.raise(-1);
            out.push_back(stackLimits());
        }
        return out;
    }
};

TEST_F(StackIncrease, OnceEverySpellIsUnlockedEachGroupGivesTheNextListEntryACopyWrapping) {
    controller();
    // Drops what setting up the controller noted, so that the five requests alone are compared.
    signals.clear();
    EXPECT_EQ(limitsAfterEachGroup(5), (std::vector<std::vector<int>>{
                                           {2, 1, 1, 1}, {2, 2, 1, 1}, {2, 2, 2, 1}, {2, 2, 2, 2}, {3, 2, 2, 2}}));
    // Five raises over four entries end at 5 mod 4 = 1, so Air0 is next.
    EXPECT_EQ(pref(PlayerPrefsKeys::SpellStackFlagInt), 1);
    EXPECT_EQ(signals, std::vector<std::string>(5, "SpellOrdersChanged"));
    EXPECT_TRUE(events.empty());
    // Raising a stack is not an unlock: the count keeps its starting value, and no analytics event
    // is sent.
    EXPECT_EQ(pref(PlayerPrefsKeys::UnlockedSpellCountInt), 1);
}

TEST_F(StackIncrease, NotBeforeASpellWasUnlockedHere) {
    e().preferences().setInt(PlayerPrefsKeys::UnlockedSpellCountInt, 0);
    controller();
    EXPECT_EQ(limitsAfterEachGroup(2), (std::vector<std::vector<int>>{{1, 1, 1, 1}, {1, 1, 1, 1}}));
    EXPECT_TRUE(signals.empty());
}

// A place saved against a longer list reads modulo the remote list's length.
TEST_F(StackIncrease, APlaceOutsideAShortenedListReadsModuloItsLength) {
    hexring::RemoteConfigContainer::AddValueOrUpdate("spell_unlock_order",
                                                     hexring::SpellUnlockOrderProperties{{{Water0}, {Fire0}}});
    // The list has two entries, Water0 and Fire0. A stored 3 reads as 3 mod 2 = 1, Fire0, and -2
    // reads as 0, Water0; a plain C++ remainder of an odd negative place would be negative.
    for (const auto& [stored, first] : {std::pair{3, Fire0}, std::pair{-2, Water0}}) {
        e().preferences().setInt(PlayerPrefsKeys::SpellStackFlagInt, stored);
        auto& unlocker = controller();
        // Limits carry over from the first round to the second, so the checks compare with the
        // value before and not with a fixed number.
        const int before = stackLimit(first);
        SpellSignals::UnlockNewSpell.raise(-1);
        EXPECT_EQ(stackLimit(first), before + 1) << stored;
        const int other = first == Fire0 ? Water0 : Fire0;
        const int otherBefore = stackLimit(other);
        SpellSignals::UnlockNewSpell.raise(-1);
        EXPECT_EQ(stackLimit(other), otherBefore + 1) << stored;
        // Two raises go once round a list of two, so the saved place ends on the normalised start:
        // 1 for 3, 0 for -2.
        EXPECT_EQ(pref(PlayerPrefsKeys::SpellStackFlagInt), first == Fire0 ? 1 : 0) << stored;
        // The next round makes its own controller; this one has to go first, or the signal would
        // still have the old receiver.
        e().destroyImmediate(unlocker.gameObject());
    }
    // Two warnings over four raises: one for each place stored out of range, none once the place
    // has been normalised.
    EXPECT_EQ(engine::Log::count(LogLevel::Warning, "stack place"), 2u);
    EXPECT_EQ(stackLimit(Air0), 1);
}

TEST_F(StackIncrease, AnEmptyListRaisesNoStack) {
    // No card has the id 99, so the controller drops the entry and its list is empty, although the
    // document is not.
    hexring::RemoteConfigContainer::AddValueOrUpdate("spell_unlock_order", hexring::SpellUnlockOrderProperties{{{99}}});
    auto& unlocker = controller();
    EXPECT_TRUE(unlocker.spellAffectorsToUnlock.empty());
    SpellSignals::UnlockNewSpell.raise(-1);
    EXPECT_EQ(stackLimits(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "empty"), 1u);
    EXPECT_EQ(SpellSignals::NextSpellId(), -1);
}

class Autofill : public NewSpellUnlock {
protected:
    void SetUp() override {
        NewSpellUnlock::SetUp();
        // Four orders of three empty slots, so whatever placed() counts later came from the fill.
        setOrders({{Empty, Empty, Empty}, {Empty, Empty, Empty}, {Empty, Empty, Empty}, {Empty, Empty, Empty}});
    }
};

TEST_F(Autofill, WithNoUnlockedSpellEverySlotStaysEmpty) {
    controller();
    signals.clear();
    SpellSignals::AutofillAllSpellOrderSlots.raise(true);
    EXPECT_TRUE(placed().empty());
    // The change signal is raised even when there was nothing to place.
    EXPECT_EQ(signals, std::vector<std::string>{"SpellOrdersChanged"});
}

// Four element spells, Fire0 twice: each placed up to its limit, never three elements in an order.
TEST_F(Autofill, PlacesEachUnlockedSpellUpToItsStackLimit) {
    unlockAll({Fire0, Air0, Water0});
    e().preferences().setInt(PlayerPrefsKeys::SpellMaxStackInt(Fire0), 2);
    // Earth0 stays locked, so its limit of 3 must not bring it into any slot. The expected total
    // is 2 + 1 + 1 = 4 cards in twelve slots.
    e().preferences().setInt(PlayerPrefsKeys::SpellMaxStackInt(Earth0), 3);
    controller();
    SpellSignals::AutofillAllSpellOrderSlots.raise(true);
    EXPECT_EQ(placed(), (std::map<int, int>{{Fire0, 2}, {Air0, 1}, {Water0, 1}}));
    for (const auto& ids : savedSlotIds()) {
        EXPECT_LE(std::count_if(ids.begin(), ids.end(), [](int id) { return id != Empty; }), 2);
    }
    // What was placed is saved.
    data().Load();
    EXPECT_EQ(placed(), (std::map<int, int>{{Fire0, 2}, {Air0, 1}, {Water0, 1}}));
}

// A limit from a damaged save ends with the slots, not after a billion tries.
TEST_F(Autofill, AHugeStackLimitStopsWhenTheSlotsRunOut) {
    // One slot per order leaves room for four cards, so a limit of two billion must end in four
    // copies of Fire0.
    setOrders({{Empty}, {Empty}, {Empty}, {Empty}});
    unlockAll({Fire0});
    e().preferences().setInt(PlayerPrefsKeys::SpellMaxStackInt(Fire0), 2000000000);
    controller();
    SpellSignals::AutofillAllSpellOrderSlots.raise(true);
    EXPECT_EQ(placed(), (std::map<int, int>{{Fire0, 4}}));
}

}  // namespace
