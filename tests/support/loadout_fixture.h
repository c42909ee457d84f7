/*
 * Gives loadout tests a card table small enough to know by heart. SetUp points saving at a fresh
 * data folder and resources at a content folder of the test's own, then writes the cards, their
 * chains and the loadout record there as JSON. The helpers turn ids into cards and cards back into
 * ids, so tests can state orders and results as plain lists of numbers. They change the loadout in
 * memory; writeSave and saveText work on the save file itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/auto_save_s.h"
#include "engine/signals/delegate.h"
#include "engine/signals/signal_registry.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_affector_data_base_so.h"
#include "game/foundation/spells/spell_data_so.h"
#include "support/content_folder.h"
#include "support/engine_fixture.h"

namespace testing_support {

// The ids of the test card table.
namespace cards {
// The order is that of "allSpellAffectors" in writeCatalogue, counted from 0: Fire2 is 3 and
// stands fourth there. A new card goes into both at the same place. The enum is unscoped so that
// its names can stand in lists of int.
enum Id { Empty, Fire0, Fire1, Fire2, Air0, Air1, Water0, Earth0, Dual0, Diagonal0, Ricochet0, IceShard0, Evolve0 };
}  // namespace cards

// A small card table of the tests' own, with a loadout that saves into a fresh data folder:
//   0 empty | 1-3 fire levels 0-2 | 4-5 air | 6 water | 7 earth | 8 dual | 9 diagonal |
//   10 ricochet | 11 ice shard | 12 evolve
class LoadoutFixture : public EngineFixture {
protected:
    // The order matters. The signals are reset before this fixture adds its listeners, the data
    // path is set before the save directory is created, and the base's content root is replaced
    // before the catalogue is written. A test that needs spellUpgradesPath sets it before calling
    // this, as the record is written here once.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SignalRegistry::resetAll();
        dataFolder = useDataFolder();
        kelvaro::AutoSaveS::CreateRuntimeDirectory();
        e().resources().setRoot(content.root());
        writeCatalogue();
        // Both listeners write to one list, so `signals` also shows the order between the two
        // kinds.
        hexring::SpellSignals::SpellOrdersChanged.add(
            engine::Delegate<void()>::callable(this, [this] { signals.push_back("SpellOrdersChanged"); }));
        hexring::SpellSignals::OnUnlockedNewSlot.add(
            engine::Delegate<void()>::callable(&signals, [this] { signals.push_back("OnUnlockedNewSlot"); }));
    }

    // Asks the manager each time and keeps no pointer of its own. A missing loadout is recorded as
    // a failure with EXPECT_NE, since ASSERT_NE cannot be used where a value is returned.
    hexring::SpellDataSo& data() {
        hexring::SpellDataSo* loadout = hexring::ScriptableObjectManager::SpellData();
        EXPECT_NE(loadout, nullptr);
        return *loadout;
    }
    // An id that is not found fails the test with its number, but the call still returns.
    hexring::SpellAffectorDataBaseSo* card(int id) {
        hexring::SpellAffectorDataBaseSo* found = nullptr;
        EXPECT_TRUE(data().TryGetSpellAffectorById(id, found)) << id;
        return found;
    }
    template <class T>
    T& cardAs(int id) {
        // The cast gives null for a card of another type as well as for a null card. Id 8, Dual0,
        // is written as a SpellAffectorShotPatternDataSo, so asking for the element type there
        // fails.
        auto* typed = dynamic_cast<T*>(card(id));
        EXPECT_NE(typed, nullptr) << id;
        return *typed;
    }

    // The saved orders, in memory only.
    void setOrders(std::initializer_list<std::vector<int>> orders) {
        // A reference, so the loadout's own list is replaced. {{1, 4}, {9}} leaves two orders,
        // Fire0 with Air0 and then Diagonal0, whatever was there before.
        auto& saved = data().savedSpellOrders;
        saved.clear();
        for (const auto& ids : orders) saved.push_back(order(ids));
    }
    // Keeps the given order and repeats: {1, 1} passes the same card pointer twice.
    std::shared_ptr<hexring::SpellOrder> order(const std::vector<int>& ids) {
        std::vector<hexring::SpellAffectorDataBaseSo*> cards;
        for (int id : ids) cards.push_back(card(id));
        return std::make_shared<hexring::SpellOrder>(cards);
    }
    // The way back from order(): one id for each slot, in slot order, so a test can compare with a
    // list of numbers.
    std::vector<int> slotIds(const hexring::SpellOrder& o) {
        std::vector<int> ids;
        for (const auto& slot : *o.affectors) ids.push_back(data().GetSpellAffectorId(slot.get()));
        return ids;
    }
    std::vector<std::vector<int>> savedSlotIds() {
        std::vector<std::vector<int>> out;
        for (const auto& o : data().savedSpellOrders) out.push_back(slotIds(*o));
        return out;
    }
    // Writes through a reference into the loadout's save entry for the card, with no check of the
    // level's range. Leaving out `evolved` also clears an earlier evolve: after (1, 2, true), (1,
    // 3) leaves level 3, not evolved.
    void setProgress(int id, int level, bool evolved = false) {
        auto& save = data().GetSpellSave(card(id));
        save.level = level;
        save.isEvolved = evolved;
    }

    // The file name repeats the "savePath" that writeCatalogue puts in the loadout record; change
    // both together. dataFolder is set in SetUp, so the path means nothing before that.
    std::filesystem::path saveFile() const { return dataFolder / "VaroSave" / "test_loadout.json"; }
    std::string saveText() const { return readFile(saveFile()); }
    void writeSave(const std::string& text) const { writeFile(saveFile(), text); }

    ContentFolder content;
    std::filesystem::path dataFolder;
    // The loadout's upgrade prices, when a test sets it before SetUp.
    std::string spellUpgradesPath;
    std::vector<std::string> signals;

private:
    // The record is joined as text, so `members` has to be ready JSON pairs with no comma at
    // either end. For Evolve0 it closes with "addInventory": false, "power": 1. Empty `members`
    // adds no comma, which keeps the JSON valid.
    void writeCard(const std::string& name, const std::string& type, const std::string& members, bool inventory) {
        content.write("Cards/" + name, R"({"$type": ")" + type + R"(", "affectorName": ")" + name +
                                           R"(", "affectorIcon": "icons/)" + name + R"(", "addInventory": )" +
                                           (inventory ? "true" : "false") + (members.empty() ? "" : ", ") + members + "}");
    }

    void writeCatalogue() {
        const std::string element = "SpellAffectorElementDataSo";
        writeCard("Empty", element, R"("element": 0)", false);
        // The first card of each chain is written for the inventory, apart from Empty and Evolve0;
        // the higher fire and air levels are not. Fire's power rises 10, 12, 14, so a wrong level
        // shows in the numbers.
        writeCard("Fire0", element, R"("element": 2, "power": 10, "powerEvolve": 5, "upgradeCardType": 1)", true);
        writeCard("Fire1", element, R"("element": 2, "power": 12, "powerEvolve": 6, "upgradeCardType": 1)", false);
        writeCard("Fire2", element, R"("element": 2, "power": 14, "powerEvolve": 7, "upgradeCardType": 1)", false);
        writeCard("Air0", element, R"("element": 4, "power": 8, "powerEvolve": 4, "upgradeCardType": 2)", true);
        writeCard("Air1", element, R"("element": 4, "power": 9, "powerEvolve": 5, "upgradeCardType": 2)", false);
        writeCard("Water0", element, R"("element": 8, "power": 9, "powerEvolve": 4, "upgradeCardType": 3)", true);
        writeCard("Earth0", element, R"("element": 16, "power": 11, "powerEvolve": 5, "upgradeCardType": 4)", true);
        writeCard("Dual0", "SpellAffectorShotPatternDataSo",
                  R"("shotPatternType": 2, "extraBulletCount": 1, "evolvedExtraBulletCount": 2, "power": 1, "upgradeCardType": 6)", true);
        writeCard("Diagonal0", "SpellAffectorShotPatternDataSo",
                  R"("shotPatternType": 1, "extraBulletCount": 2, "evolvedExtraBulletCount": 3, "power": 2, "upgradeCardType": 5)", true);
        writeCard("Ricochet0", "SpellAffectorRicochetDataSo",
                  R"("ricochetCount": 1, "evolvedRicochetCount": 2, "power": 3, "upgradeCardType": 7)", true);
        writeCard("IceShard0", "SpellAffectorIceShardSo", R"("pierceCount": 2, "power": 4, "powerEvolve": 3, "upgradeCardType": 8)", true);
        writeCard("Evolve0", "SpellAffectorEvolveSo", R"("power": 1)", false);
        // Within a chain the cards stand from the lowest level up, so Fire2 is third in Fire. The
        // paths have to match the names given to writeCard above.
        content.write("Chains", R"({"$type": "SpellAffectorGroupSo", "levelAffector": [
            {"name": "Empty", "levelAffector": ["Cards/Empty"]},
            {"name": "Fire", "levelAffector": ["Cards/Fire0", "Cards/Fire1", "Cards/Fire2"]},
            {"name": "Air", "levelAffector": ["Cards/Air0", "Cards/Air1"]},
            {"name": "Water", "levelAffector": ["Cards/Water0"]},
            {"name": "Earth", "levelAffector": ["Cards/Earth0"]},
            {"name": "Dual", "levelAffector": ["Cards/Dual0"]},
            {"name": "Diagonal", "levelAffector": ["Cards/Diagonal0"]},
            {"name": "Ricochet", "levelAffector": ["Cards/Ricochet0"]},
            {"name": "IceShard", "levelAffector": ["Cards/IceShard0"]},
            {"name": "Evolve", "levelAffector": ["Cards/Evolve0"]}]})");
        // With no path the key is left out altogether. Otherwise the piece ends in a comma,
        // because "spellAffectorGroupSo" follows it.
        const std::string upgrades = spellUpgradesPath.empty() ? "" : R"("spellUpgrades": ")" + spellUpgradesPath + R"(", )";
        content.write("Data/SpellData", R"({"$type": "SpellDataSo", "savePath": "test_loadout", )" + upgrades +
                                            R"("spellAffectorGroupSo": "Chains", "allSpellAffectors": ["Cards/Empty", "Cards/Fire0", "Cards/Fire1",
            "Cards/Fire2", "Cards/Air0", "Cards/Air1", "Cards/Water0", "Cards/Earth0", "Cards/Dual0",
            "Cards/Diagonal0", "Cards/Ricochet0", "Cards/IceShard0", "Cards/Evolve0"]})");
    }
};

}  // namespace testing_support
