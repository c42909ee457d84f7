#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/auto_save_s.h"
#include "engine/data/asset.h"
#include "engine/data/asset_ref.h"
#include "engine/ref.h"
#include "game/foundation/spells/affector_position.h"
#include "game/foundation/spells/elements.h"
#include "game/foundation/spells/spell_affector_data_base_so.h"
#include "game/foundation/spells/spell_affector_group_so.h"
#include "game/foundation/spells/spell_order.h"
#include "game/foundation/spells/spell_save.h"

namespace hexring {

class SpellAffectorElementDataSo;
class SpellUpgradesRemoteConfig;

// The loadout: the table of every card by id, the four ring orders the player arranged, and each
// spell's progress; the orders and the progress are saved.
//
// Operations with a `save` argument work on the saved orders themselves when it is true (and
// write the file), else on the orders read with the run's additions (the same orders, derived
// again) without writing.
//
// Loading mends what a damaged or foreign file could break: a card id outside the table loads as
// the empty card, and the orders are brought back to four of one to three slots, each with a
// logged error.
class SpellDataSo : public engine::AssetOf<SpellDataSo, kelvaro::AutoSaveS> {
public:
    using Orders = std::vector<std::shared_ptr<SpellOrder>>;

    // Card, tome and coin costs of upgrading and evolving spells, by card type.
    engine::AssetRef<SpellUpgradesRemoteConfig> spellUpgrades;
    engine::AssetRef<SpellAffectorGroupSo> spellAffectorGroupSo;
    Orders savedSpellOrders;
    // Added to the saved orders when they are read with the run's additions; always empty.
    Orders runtimeSpellOrders;
    // A card's id is its index; id 0 is the empty card that fills empty slots.
    std::vector<engine::AssetRef<SpellAffectorDataBaseSo>> allSpellAffectors;
    std::vector<SpellSave> spellSaves;

    static constexpr auto fields() {
        using S = SpellDataSo;
        return engine::fieldsOf(
            kelvaro::AutoSaveS::fields(),
            std::make_tuple(engine::field("spellUpgrades", &S::spellUpgrades),
                            engine::field("spellAffectorGroupSo", &S::spellAffectorGroupSo),
                            engine::field("savedSpellOrders", &S::savedSpellOrders, engine::RuntimeData),
                            engine::field("allSpellAffectors", &S::allSpellAffectors),
                            engine::field("spellSaves", &S::spellSaves, engine::RuntimeData)));
    }

    // Links every card to its chain.
    void Init();

    // The card's index in the table; -1 when absent.
    int GetSpellAffectorId(const SpellAffectorDataBaseSo* card) const;
    bool TryGetSpellAffectorById(int id, SpellAffectorDataBaseSo*& result) const;
    // The empty card (id 0); none, with a logged error, when the table has no card 0.
    SpellAffectorDataBaseSo* EmptyAffector() const;
    // The progress of the spell of `spell`, added (level 0, not evolved; not written) when it has
    // none. The reference is valid until the next entry is added.
    SpellSave& GetSpellSave(const SpellAffectorDataBaseSo* spell);
    // The first element card of `element`; none, with the error "{element} Affector is missing.".
    SpellAffectorElementDataSo* GetElementAffector(Elements element) const;
    // Inventory spells whose unlock preference is still 0.
    int GetLockedAffectorCount() const;

    // The saved orders; with the run's additions they are first joined and derived again.
    Orders& GetSpellOrders(bool includeRuntime);

    // The first slot holding exactly this card.
    bool TryGetAffectorPosition(const SpellAffectorDataBaseSo* card, AffectorPosition& position, bool save);
    // The first empty slot the placement rules allow `card` into.
    bool TryGetFirstAvailableAffectorPosition(const SpellAffectorDataBaseSo* card, AffectorPosition& position, bool save);
    // In a run (save false) a placed card goes one level up; otherwise it takes the first free slot.
    bool TryAddOrLevelUpSpellAffector(SpellAffectorDataBaseSo* card, bool save);
    // With callbacks: saved, then SpellOrdersChanged. A slot that does not exist is a logged error.
    void ChangeSpellAffector(int spellOrderIndex, int affectorIndex, SpellAffectorDataBaseSo* targetAffector,
                             bool withCallbacks);
    // Every slot gets the empty card; SpellOrdersChanged is raised either way.
    void ClearAllSlots(bool save);
    // Slots still to unlock: three per order less those it has.
    int UnlockableCapacityCount(bool save);
    // One more slot for the order with the fewest (the first of equals); false when all are full.
    bool TryAddSpellCapacity(bool save);
    // Four new empty run orders; with callbacks the file is read again (dropping unsaved changes)
    // and SpellOrdersChanged raised.
    void ResetRuntimeSpellOrders(bool withCallbacks);

    // A failure to write is logged; the orders in memory stay as they are.
    void Save() override;
    // Save, telling whether the file now holds what is in memory: false when the write failed or
    // this run's saves are withheld (both logged).
    bool TrySave();
    void Load() override;

    // Applies the remote spell-card document: element i of its array "remoteSpellAffectors" goes
    // to card i. A document that is not an object with that array is a logged error and changes
    // nothing; an element its card cannot read is a logged error and the others still apply;
    // elements past the table are logged and left out. Empty text (no document) changes nothing.
    // False when anything was refused.
    bool ApplyRemoteSpellAffectors(const std::string& documentText);
    // The document that would give every card the data it has now: its remote data, or its own.
    engine::Json WriteRemoteSpellAffectors() const;

private:
    const std::vector<engine::Ref<SpellAffectorDataBaseSo>>& table() const;
    Orders& ordersFor(bool save) { return GetSpellOrders(!save); }
    std::shared_ptr<SpellOrder> newOrderWithEmptySlot() const;
    void repairOrders();

    mutable std::vector<engine::Ref<SpellAffectorDataBaseSo>> _table;
    SpellSave _detachedSave;
};

}  // namespace hexring
