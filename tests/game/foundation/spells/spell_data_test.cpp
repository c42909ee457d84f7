/*
 * Checks how the player's four spell orders are read, mended, changed and saved, and how remote
 * card data is laid over the shipped cards. Tests write a save file or set the orders directly,
 * act through data(), then compare the orders in memory with savedSlotIds() and the file with
 * savedJson(). The two can differ: a change made during a run stays in memory until something
 * saves it, and the next read of the save undoes it. Changes that take hold raise signals, which
 * the fixture collects. The remote tests deliver JSON documents and check which cards accept them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/json_mapping.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/spells/spell_affector_element_data_so.h"
#include "game/foundation/spells/spell_affector_group.h"
#include "game/foundation/spells/spell_affector_ricochet_data_so.h"
#include "support/loadout_fixture.h"

namespace {

using hexring::AffectorPosition;
using hexring::Elements;
using hexring::SpellAffectorDataBaseSo;
using Slots = std::vector<std::vector<int>>;
using Journal = std::vector<std::string>;
using namespace testing_support::cards;

class Loadout : public testing_support::LoadoutFixture {
protected:
    // Parses the file's current text at each call. The checks on member names rely on the
    // document's order being kept.
    engine::Json savedJson() { return engine::JsonMapping::parse(saveText()); }
};

TEST_F(Loadout, TheFirstReadWithoutASaveWritesFourOrdersOfTheEmptyCard) {
    // This read is what creates the file, so it has to come before the file is looked at.
    EXPECT_EQ(savedSlotIds(), (Slots{{0}, {0}, {0}, {0}}));
    const engine::Json saved = savedJson();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved.begin().key(), "savedSpellOrders");
    EXPECT_EQ(saved["spellSaves"], engine::Json::array());
    ASSERT_EQ(saved["savedSpellOrders"].size(), 4u);
    const std::vector<std::string> members{"elementType", "evolvedElementType", "ricochetCount", "bulletCount",
                                           "pierceCount", "shotPatternType", "affectors", "affectorIds", "power"};
    for (const auto& order : saved["savedSpellOrders"]) {
        std::vector<std::string> names;
        for (auto it = order.begin(); it != order.end(); ++it) names.push_back(it.key());
        // Compares names and order together, so adding, renaming or moving a saved member shows up
        // here.
        EXPECT_EQ(names, members);
        EXPECT_EQ(order["affectorIds"], engine::Json::parse("[0]"));
        // The card's data is written beside its id, even for the empty card.
        EXPECT_EQ(order["affectors"], engine::Json::parse(R"([{"element": 0, "power": 0.0, "powerEvolve": 0.0}])"));
    }
}

TEST_F(Loadout, TheShippedLoadoutStartsTheSameWay) {
    // The root has to change before data() is first called, because the loaded cards are kept from
    // then on.
    e().resources().setRoot(HEXRING_CONTENT_DIR);
    hexring::SpellDataSo& shipped = data();
    EXPECT_EQ(savedSlotIds(), (Slots{{0}, {0}, {0}, {0}}));
    // The save's file name comes from the shipped asset, so the test builds the path from it.
    const auto text = testing_support::readFile(dataFolder / "VaroSave" / (shipped.savePath + ".json"));
    EXPECT_EQ(engine::JsonMapping::parse(text)["savedSpellOrders"].size(), 4u) << text;
}

TEST_F(Loadout, SlotsComeFromTheSavedIdsAndTheSaveWritesEachCardsData) {
    // The stored element data and the power of 99 disagree with the ids on purpose. The slots must
    // follow the ids alone: [3, 0] becomes Fire2 and Empty.
    writeSave(R"({"savedSpellOrders": [
        {"elementType": 6, "affectors": [{"element": 4}], "affectorIds": [3, 0], "power": 99},
        {"affectorIds": [10]}, {"affectorIds": [0]}, {"affectorIds": [8, 9, 0]}],
        "spellSaves": [{"spellId": 1, "isEvolved": true, "level": 2}]})");
    EXPECT_EQ(savedSlotIds(), (Slots{{Fire2, Empty}, {Ricochet0}, {Empty}, {Dual0, Diagonal0, Empty}}));
    EXPECT_EQ(data().savedSpellOrders[0]->elementType, Elements::Lightning) << "read back as written until derived";
    // The file stores level 2 under id 1, the base card, yet it is found by asking for Fire1:
    // progress belongs to the whole chain.
    EXPECT_EQ(data().GetSpellSave(card(Fire1)).level, 2);

    data().Save();
    const engine::Json saved = savedJson();
    // The file gave only the id 10 for this order. The save fills in the card's data from the
    // table.
    EXPECT_EQ(saved["savedSpellOrders"][1]["affectors"][0],
              engine::Json::parse(R"({"ricochetCount": 1, "evolvedRicochetCount": 2, "power": 3.0, "powerEvolve": 0.0})"));
    EXPECT_EQ(saved["savedSpellOrders"][3]["affectors"][1],
              engine::Json::parse(R"({"shotPatternType": 1, "extraBulletCount": 2, "evolvedExtraBulletCount": 3, "power": 2.0, "powerEvolve": 0.0})"));
    EXPECT_EQ(saved["spellSaves"], engine::Json::parse(R"([{"spellId": 1, "isEvolved": true, "level": 2}])"));

    // Rereads the orders and derives their values from the cards, so the stale 99 gives way to 14
    // in the next save while the slot ids stay the same.
    data().GetSpellOrders(true);
    data().Save();
    EXPECT_EQ(savedJson()["savedSpellOrders"][0]["power"], 14.0) << "level 2 fire, evolved, still counting down";
    EXPECT_EQ(savedJson()["savedSpellOrders"][0]["affectorIds"], engine::Json::parse("[3, 0]"));
}

// One damaged save: the file's text, the slots expected after loading, and a part of the message
// that must be logged.
struct DamagedCase {
    const char* name;
    const char* file;
    Slots slots;
    const char* error;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedLoadout : public Loadout, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedLoadout, LoadsWhatItCanAndSaysWhatItMended) {
    writeSave(GetParam().file);
    // Loading happens on this read, so the log can only be checked after it. The check asks for at
    // least one message, leaving room for more than one per file.
    EXPECT_EQ(savedSlotIds(), GetParam().slots);
    EXPECT_GE(engine::Log::count(engine::LogLevel::Error, GetParam().error), 1u);
}

// An unknown id becomes the empty card in its own place, so [99, 1] gives Empty, Fire0 and the
// later slot does not move. Missing orders are filled with one empty slot and surplus ones
// dropped. An order that is null or has no slots gets one empty slot, and slots past the third are
// cut: [1, 4, 8, 9] keeps Fire0, Air0 and Dual0.
const DamagedCase damagedCases[] = {
    DamagedCase{"id_past_the_table",
                R"({"savedSpellOrders": [{"affectorIds": [99, 1]}, {"affectorIds": [0]}, {"affectorIds": [0]}, {"affectorIds": [0]}]})",
                {{Empty, Fire0}, {Empty}, {Empty}, {Empty}}, "the saved card id 99 is not in the table"},
    DamagedCase{"negative_id",
                R"({"savedSpellOrders": [{"affectorIds": [-1]}, {"affectorIds": [0]}, {"affectorIds": [0]}, {"affectorIds": [0]}]})",
                {{Empty}, {Empty}, {Empty}, {Empty}}, "the saved card id -1"},
    DamagedCase{"too_few_orders", R"({"savedSpellOrders": [{"affectorIds": [4]}, {"affectorIds": [6]}]})",
                {{Air0}, {Water0}, {Empty}, {Empty}}, "the save holds 2 orders, not 4"},
    DamagedCase{"too_many_orders",
                R"({"savedSpellOrders": [{"affectorIds": [1]}, {"affectorIds": [0]}, {"affectorIds": [0]}, {"affectorIds": [0]}, {"affectorIds": [7]}]})",
                {{Fire0}, {Empty}, {Empty}, {Empty}}, "the save holds 5 orders"},
    DamagedCase{"order_without_slots",
                R"({"savedSpellOrders": [{"affectorIds": []}, {"affectorIds": [0]}, null, {"affectorIds": [0]}]})",
                {{Empty}, {Empty}, {Empty}, {Empty}}, "has no slot"},
    DamagedCase{"order_with_too_many_slots",
                R"({"savedSpellOrders": [{"affectorIds": [1, 4, 8, 9]}, {"affectorIds": [0]}, {"affectorIds": [0]}, {"affectorIds": [0]}]})",
                {{Fire0, Air0, Dual0}, {Empty}, {Empty}, {Empty}}, "has 4 slots"},
};

INSTANTIATE_TEST_SUITE_P(Mended, DamagedLoadout, ::testing::ValuesIn(damagedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Loadout, AnUnreadableFileIsKeptAsideAndTheLoadoutStartsAfresh) {
    // A string where a list belongs makes the whole file unreadable. Nothing is mended order by
    // order here; all four orders start again, and one error is logged.
    writeSave(R"({"savedSpellOrders": [{"affectorIds": "broken"}]})");
    EXPECT_EQ(savedSlotIds(), (Slots{{0}, {0}, {0}, {0}}));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "cannot be read"), 1u);
}

TEST_F(Loadout, CapacityCountsAndTheSlotAddedToTheFewest) {
    // The orders before the call, the number of slots still to be unlocked, and the index of the
    // order expected to grow.
    struct Case {
        Slots slots;
        int unlockable;
        int grows;  // -1: refused
    };
    // Four orders of at most three slots make 12. The second row uses 2 + 1 + 3 + 1 = 7, leaving
    // 5; orders 1 and 3 tie for the fewest slots and the first of them grows. The last row is
    // full, so the request is refused.
    const Case cases[] = {
        {{{0}, {0}, {0}, {0}}, 8, 0},
        {{{0, 0}, {0}, {0, 0, 0}, {0}}, 5, 1},
        {{{0, 0, 0}, {0, 0}, {0, 0, 0}, {0, 0}}, 2, 1},
        {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.slots));
        auto& saved = data().savedSpellOrders;
        saved.clear();
        for (const auto& ids : c.slots) saved.push_back(order(ids));
        // Cleared after the orders are set up, so only the signals of the calls below are
        // compared.
        signals.clear();
        EXPECT_EQ(data().UnlockableCapacityCount(true), c.unlockable);
        EXPECT_EQ(data().TryAddSpellCapacity(true), c.grows >= 0);
        Slots expected = c.slots;
        // A new slot starts with the empty card, at the end of its order.
        if (c.grows >= 0) expected[static_cast<std::size_t>(c.grows)].push_back(Empty);
        EXPECT_EQ(savedSlotIds(), expected);
        // Both signals follow a success, in this order; a refusal raises neither.
        EXPECT_EQ(signals, (c.grows >= 0 ? Journal{"SpellOrdersChanged", "OnUnlockedNewSlot"} : Journal{}));
    }
    // In the third row order 1 grew from two slots to three. The refused fourth row wrote nothing
    // over it.
    EXPECT_EQ(savedJson()["savedSpellOrders"][1]["affectorIds"], engine::Json::parse("[0, 0, 0]"))
        << "the last success was saved";
}

TEST_F(Loadout, TheFirstFreeSlotPassesOverCardsAndRefusedSlots) {
    setOrders({{Fire0, Air0, Empty}, {Ricochet0, Empty}, {Water0}, {Empty}});
    AffectorPosition position;
    // Order 0 has a free slot but already holds Fire and Air, so the search moves on to order 1,
    // slot 1. Dual0 is not an element card and may take the slot at order 0.
    EXPECT_TRUE(data().TryGetFirstAvailableAffectorPosition(card(Earth0), position, true));
    EXPECT_EQ(position, (AffectorPosition{1, 1})) << "a third element is refused in order 0";
    EXPECT_TRUE(data().TryGetFirstAvailableAffectorPosition(card(Dual0), position, true));
    EXPECT_EQ(position, (AffectorPosition{0, 2}));

    setOrders({{Fire0, Air0, Empty}, {Ricochet0}, {Water0}, {Dual0}});
    // The one free slot left is in order 0, which refuses a third element. On failure the position
    // is reset, so the result of an earlier search cannot be used by mistake.
    EXPECT_FALSE(data().TryGetFirstAvailableAffectorPosition(card(Earth0), position, true));
    EXPECT_EQ(position, AffectorPosition{});
    // Adding follows the same rule and also refuses a null card. Neither refusal raises a signal.
    EXPECT_FALSE(data().TryAddOrLevelUpSpellAffector(card(Earth0), true));
    EXPECT_FALSE(data().TryAddOrLevelUpSpellAffector(nullptr, true));
    EXPECT_TRUE(signals.empty());
}

TEST_F(Loadout, AddingSavesAndAnInRunLevelUpLastsUntilTheNextRead) {
    setOrders({{Fire0, Empty}, {Empty}, {Empty}, {Empty}});
    data().Save();
    // The file's text before the run, kept to show that the changes made with the save flag off do
    // not reach it.
    const std::string fresh = saveText();
    setOrders({{Fire0, Empty}, {Empty}, {Empty}, {Empty}});
    // Fire0 is already placed and has a next level, so it turns into Fire1 in its own slot and the
    // empty slot beside it stays free.
    EXPECT_TRUE(data().TryAddOrLevelUpSpellAffector(card(Fire0), false));
    EXPECT_EQ(savedSlotIds()[0], (std::vector<int>{Fire1, Empty})) << "the placed card went one level up";
    EXPECT_EQ(signals, Journal{"SpellOrdersChanged"});
    EXPECT_EQ(saveText(), fresh) << "nothing written during a run";
    // Reading from the save again throws away what was changed only in memory.
    data().GetSpellOrders(true);
    EXPECT_EQ(savedSlotIds()[0], (std::vector<int>{Fire0, Empty})) << "back to the saved level";

    EXPECT_TRUE(data().TryAddOrLevelUpSpellAffector(card(Water0), false)) << "no next level: placed instead";
    EXPECT_EQ(savedSlotIds()[0], (std::vector<int>{Fire0, Water0}));
    EXPECT_EQ(saveText(), fresh);

    // Order 0 is full by now, so the card lands in order 1. The save writes all the orders,
    // including Water0 placed earlier without saving.
    EXPECT_TRUE(data().TryAddOrLevelUpSpellAffector(card(Ricochet0), true));
    EXPECT_EQ(savedSlotIds()[1], (std::vector<int>{Ricochet0}));
    EXPECT_EQ(savedJson()["savedSpellOrders"][1]["affectorIds"], engine::Json::parse("[10]"));
    EXPECT_EQ(savedJson()["savedSpellOrders"][0]["affectorIds"], engine::Json::parse("[1, 6]"))
        << "a save writes the changes made earlier in the run too";
}

TEST_F(Loadout, PositionsAreOfTheExactCard) {
    setOrders({{Fire1, Empty}, {Air0, Fire0}, {Empty}, {Empty}});
    AffectorPosition position;
    // Fire1 in order 0 belongs to the same spell but is another card, so the search goes on to
    // order 1, slot 1. Fire2 is nowhere, which fails and resets the position.
    EXPECT_TRUE(data().TryGetAffectorPosition(card(Fire0), position, true));
    EXPECT_EQ(position, (AffectorPosition{1, 1}));
    EXPECT_FALSE(data().TryGetAffectorPosition(card(Fire2), position, true));
    EXPECT_EQ(position, AffectorPosition{});
}

TEST_F(Loadout, ClearingDuringARunIsUndoneByTheNextLevelLoad) {
    setOrders({{Fire0, Air0}, {Ricochet0}, {Empty}, {Empty}});
    data().Save();
    // Clearing puts the empty card in each slot but keeps the number of slots: two in order 0 stay
    // two. With the flag off the file still holds the ricochet card's id 10.
    data().ClearAllSlots(false);
    EXPECT_EQ(savedSlotIds(), (Slots{{0, 0}, {0}, {0}, {0}}));
    EXPECT_EQ(signals, Journal{"SpellOrdersChanged"});
    EXPECT_EQ(savedJson()["savedSpellOrders"][1]["affectorIds"], engine::Json::parse("[10]"));
    // Brings back the saved cards, which works because the clearing was not written. It raises its
    // own signal, so listeners refresh.
    data().ResetRuntimeSpellOrders(true);
    EXPECT_EQ(savedSlotIds(), (Slots{{Fire0, Air0}, {Ricochet0}, {Empty}, {Empty}}));
    EXPECT_EQ(signals, (Journal{"SpellOrdersChanged", "SpellOrdersChanged"}));
    data().ClearAllSlots(true);
    EXPECT_EQ(savedJson()["savedSpellOrders"][0]["affectorIds"], engine::Json::parse("[0, 0]"));
}

TEST_F(Loadout, ChangingASlotSavesAndAMissingSlotIsLogged) {
    // With the flag off there is no signal and the file is unchanged, unlike the same call with
    // true below.
    data().ChangeSpellAffector(2, 0, card(IceShard0), false);
    EXPECT_TRUE(signals.empty());
    EXPECT_EQ(savedJson()["savedSpellOrders"][2]["affectorIds"], engine::Json::parse("[0]"));
    data().ChangeSpellAffector(2, 0, card(IceShard0), true);
    EXPECT_EQ(signals, Journal{"SpellOrdersChanged"});
    EXPECT_EQ(savedJson()["savedSpellOrders"][2]["affectorIds"], engine::Json::parse("[11]"));
    // Order 2 has only slot 0, and the next call names an order that does not exist. Each logs an
    // error, and neither raises a signal.
    data().ChangeSpellAffector(2, 1, card(Fire0), true);
    data().ChangeSpellAffector(9, 0, card(Fire0), true);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "no slot"), 2u);
    EXPECT_EQ(signals.size(), 1u);
}

TEST_F(Loadout, ProgressIsKeptByTheBaseCardAndWrittenWithTheNextSave) {
    // The first call loads the data and writes the initial file, so there is a text to compare
    // with.
    data();
    const std::string fresh = saveText();
    // Asking creates the entry when there is none, stored under Fire0 although Fire2 was asked
    // for. That alone writes nothing to the file.
    auto& entry = data().GetSpellSave(card(Fire2));
    EXPECT_EQ(entry, (hexring::SpellSave{Fire0, false, 0}));
    EXPECT_EQ(&data().GetSpellSave(card(Fire0)), &entry) << "the same entry for every level of the spell";
    EXPECT_EQ(data().spellSaves.size(), 1u);
    EXPECT_EQ(saveText(), fresh);
    EXPECT_FALSE(card(Fire1)->IsEvolved());
    // The entry is returned by reference, so a change through it is seen at once by every card of
    // the chain and reaches the file with the next save.
    entry.isEvolved = true;
    EXPECT_TRUE(card(Fire1)->IsEvolved());
    data().Save();
    EXPECT_EQ(savedJson()["spellSaves"], engine::Json::parse(R"([{"spellId": 1, "isEvolved": true, "level": 0}])"));
}

TEST_F(Loadout, LookUpsByIdElementAndLock) {
    // Starts as a valid card so that the null afterwards proves a failed search clears it. The ids
    // run from 0 to 12, which makes 13 the first one past the table.
    SpellAffectorDataBaseSo* found = card(Fire0);
    EXPECT_FALSE(data().TryGetSpellAffectorById(13, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(data().TryGetSpellAffectorById(-1, found));
    EXPECT_EQ(card(Air1)->GetAffectorId(), Air1);
    auto stray = std::make_shared<hexring::SpellAffectorElementDataSo>();
    // A card that is not in the table has no id and answers -1, the same value that the search
    // above rejects.
    EXPECT_EQ(data().GetSpellAffectorId(stray.get()), -1);

    EXPECT_EQ(data().GetElementAffector(Elements::Water), card(Water0));
    EXPECT_EQ(data().GetElementAffector(Elements::Ice), nullptr);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "Ice Affector is missing."), 1u);

    EXPECT_EQ(data().GetLockedAffectorCount(), 8);
    // Fire0 is an inventory card and lowers the count from 8 to 7. Fire1 is a higher level of the
    // same spell, so unlocking it changes nothing.
    e().preferences().setInt(hexring::PlayerPrefsKeys::IsUnlockedSpell(Fire0), 1);
    e().preferences().setInt(hexring::PlayerPrefsKeys::IsUnlockedSpell(Fire1), 1);
    EXPECT_EQ(data().GetLockedAffectorCount(), 7) << "only inventory cards count";
}

TEST_F(Loadout, ChainsLinkEveryLevelToItsSpell) {
    EXPECT_EQ(card(Fire2)->GetBaseAffector(), card(Fire0));
    // Levels count from 0, so a chain of three cards ends at level 2, and asking for level 3 gives
    // null.
    EXPECT_EQ(card(Fire0)->GetLevelAffector(2), card(Fire2));
    EXPECT_EQ(card(Fire0)->GetLevelAffector(3), nullptr);
    EXPECT_EQ(card(Fire0)->GetNextLevelAffector(), card(Fire1));
    EXPECT_EQ(card(Fire2)->GetNextLevelAffector(), nullptr);
    EXPECT_EQ(card(Water0)->GetNextLevelAffector(), nullptr);
    EXPECT_EQ(card(Fire2)->GetAffectorIcon(false), "icons/Fire2");

    // A card pointed at a chain it is not in counts as one below level 0.
    auto stray = std::make_shared<hexring::SpellAffectorElementDataSo>();
    EXPECT_EQ(stray->GetBaseAffector(), stray.get()) << "no chain: the card itself";
    EXPECT_EQ(stray->GetLevelAffector(0), nullptr);
    // The card joins chain 1 without being listed in it. The next level after "one below 0" is
    // level 0, which is Fire0.
    stray->SetConnectedGroup(*data().spellAffectorGroupSo.get(), 1);
    EXPECT_EQ(stray->GetNextLevelAffector(), card(Fire0));
}

TEST_F(Loadout, TheManagerLoadsOnceAndLinksAgainAfterAReload) {
    hexring::SpellDataSo* first = &data();
    EXPECT_EQ(&data(), first);
    // Drops the loaded cards, so the pointer taken above must not be used after this. The next
    // lookup loads them afresh.
    e().resources().unloadAll();
    EXPECT_EQ(card(Fire1)->GetBaseAffector(), card(Fire0)) << "a fresh load is linked to its chains";
}

class RemoteCards : public Loadout {};

TEST_F(RemoteCards, ARemoteCardStartsBlankAndOnlyTheShotReadsIt) {
    auto& ricochet = cardAs<hexring::SpellAffectorRicochetDataSo>(Ricochet0);
    // Until a document arrives, the remote data of a card is the card itself, so readers need no
    // separate check.
    EXPECT_EQ(&ricochet.RemoteData(), &ricochet) << "none delivered yet";
    EXPECT_TRUE(ricochet.CloneRemoteData(R"({"power": 20, "affectorName": "Renamed", "unknown": 1})"));
    ASSERT_NE(ricochet.remoteData, nullptr);
    EXPECT_EQ(ricochet.remoteData->power, 20.0f);
    // The asset card has a ricochetCount of 1. The remote copy starts blank instead of from the
    // asset, so a document must name each value it wants kept.
    EXPECT_EQ(ricochet.remoteData->ricochetCount, 0) << "members the document lacks stay blank";
    EXPECT_TRUE(ricochet.remoteData->requiresSlot);
    EXPECT_EQ(ricochet.remoteData->affectorName, "") << "only card data is read from a document";
    EXPECT_EQ(ricochet.affectorName, "Ricochet0");

    auto o = order({Ricochet0, Fire0});
    o->PrepareOrder();
    EXPECT_EQ(o->ricochetCount, 0);
    // The remote ricochet card gives 20 and Fire0, which has no remote data yet, gives its own 10.
    EXPECT_FLOAT_EQ(o->power(), 30);

    // An empty object is a valid document and gives a blank card. Its element and its 10 power are
    // then gone from the order, which leaves 20.
    EXPECT_TRUE(card(Fire0)->CloneRemoteData("{}"));
    o->PrepareOrder();
    EXPECT_EQ(o->elementType, Elements::None) << "a blank element card has no element";
    EXPECT_FLOAT_EQ(o->power(), 20);
}

TEST_F(RemoteCards, ABrokenCardDocumentKeepsTheEarlierRemoteData) {
    auto& fire = cardAs<hexring::SpellAffectorElementDataSo>(Fire0);
    ASSERT_TRUE(fire.CloneRemoteData(R"({"power": 40, "element": 2})"));
    const auto earlier = fire.remoteData;
    // Covers a wrong type, a document that is not an object, malformed text and a fraction where a
    // whole number belongs. Each is refused and logged once, which makes the four errors counted
    // below.
    for (const char* broken : {R"({"power": "strong"})", "[1]", "{nope", R"({"element": 1.5})"}) {
        SCOPED_TRACE(broken);
        EXPECT_FALSE(fire.CloneRemoteData(broken));
        // Comparing the pointers shows that a failed document neither replaces the earlier data
        // nor leaves it half changed.
        EXPECT_EQ(fire.remoteData, earlier);
    }
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "The remote data of the card Fire0 cannot be read"), 4u);
}

TEST_F(RemoteCards, TheDocumentPairsItsElementsWithTheTableByPosition) {
    // The position in the array is the card id: element 0 goes to the empty card and element 1 to
    // Fire0. Fire1 has id 2 and lies past the end of this array.
    EXPECT_TRUE(data().ApplyRemoteSpellAffectors(R"({"remoteSpellAffectors": [{}, {"power": 50, "element": 2}]})"));
    EXPECT_EQ(cardAs<hexring::SpellAffectorElementDataSo>(Empty).RemoteData().power, 0.0f);
    EXPECT_EQ(cardAs<hexring::SpellAffectorElementDataSo>(Fire0).RemoteData().power, 50.0f);
    EXPECT_EQ(cardAs<hexring::SpellAffectorElementDataSo>(Fire1).remoteData, nullptr) << "past the array: untouched";

    // One bad element is refused; the ones after it still apply.
    EXPECT_FALSE(data().ApplyRemoteSpellAffectors(
        R"({"remoteSpellAffectors": [{}, {"power": "x"}, {"power": 60, "element": 2}]})"));
    // Fire0 keeps the 50 from the earlier document, while Fire1 takes the 60 that follows the bad
    // element. A false result therefore does not mean that nothing was applied.
    EXPECT_EQ(cardAs<hexring::SpellAffectorElementDataSo>(Fire0).RemoteData().power, 50.0f);
    EXPECT_EQ(cardAs<hexring::SpellAffectorElementDataSo>(Fire1).RemoteData().power, 60.0f);

    // These fail as a whole, before any element is read, so no card changes.
    for (const char* broken : {"not json", "[]", R"({"other": []})", R"({"remoteSpellAffectors": {}})"}) {
        SCOPED_TRACE(broken);
        EXPECT_FALSE(data().ApplyRemoteSpellAffectors(broken));
    }
    EXPECT_EQ(cardAs<hexring::SpellAffectorElementDataSo>(Fire0).RemoteData().power, 50.0f);
    EXPECT_TRUE(data().ApplyRemoteSpellAffectors("")) << "no document: nothing to apply";

    std::string tooMany = R"({"remoteSpellAffectors": [)";
    // Builds 14 elements, one more than the 13 cards. The surplus makes the call return false, but
    // the cards that exist still take the value 7.
    for (int i = 0; i < 14; ++i) tooMany += std::string(i ? "," : "") + R"({"power": 7})";
    EXPECT_FALSE(data().ApplyRemoteSpellAffectors(tooMany + "]}"));
    // Writing a card uses its own data even when remote data has been delivered, so remote values
    // do not leak into the save.
    EXPECT_EQ(card(Evolve0)->WriteData()["power"], 1.0) << "the asset card keeps its own data";
    EXPECT_EQ(cardAs<hexring::SpellAffectorElementDataSo>(Fire0).RemoteData().power, 7.0f) << "the table's cards took theirs";
}

}  // namespace
