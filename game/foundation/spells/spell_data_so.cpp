/*
 * Turns cards into ids and back, and edits, saves and repairs the player's spell orders. A card's
 * id is its index in the resolved card list, so the order of that list is part of the save format.
 * Saving turns slots into ids; loading turns ids back into slots and then mends the shape of the
 * orders. Methods with a save argument work in savedSpellOrders either way: the argument decides
 * whether the orders are derived again first and, for edits, whether the file is written before
 * SpellOrdersChanged is raised.
 */
#include "game/foundation/spells/spell_data_so.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/data/asset_types.h"
#include "engine/data/json_mapping.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_affector_element_data_so.h"
#include "game/progression/spellbook/spell_affector_place_param.h"
#include "game/progression/spellbook/spellbook_ui.h"

namespace hexring {
namespace {

const engine::AssetType<SpellDataSo> assetType("SpellDataSo");

}  // namespace

// Resolves the asset references once and reuses them until the number of cards differs. Sizes
// alone are compared, so another card at the same index goes unnoticed until the cache is cleared,
// as Init and Load do. An entry that resolves to null keeps its place, or later ids would shift.
const std::vector<engine::Ref<SpellAffectorDataBaseSo>>& SpellDataSo::table() const {
    if (_table.size() != allSpellAffectors.size()) {
        _table.clear();
        _table.reserve(allSpellAffectors.size());
        for (const auto& ref : allSpellAffectors) _table.emplace_back(ref.get());
    }
    return _table;
}

void SpellDataSo::Init() {
    _table.clear();
    table();
    if (SpellAffectorGroupSo* groups = spellAffectorGroupSo.get()) groups->Init();
    else engine::Log::error(name() + ": the level chains are missing (" + spellAffectorGroupSo.path() + ")");
}

int SpellDataSo::GetSpellAffectorId(const SpellAffectorDataBaseSo* card) const {
    // Without this check a null card would match the first unresolved entry and get its index as
    // an id.
    if (!card) return -1;
    const auto& cards = table();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i].get() == card) return static_cast<int>(i);
    }
    return -1;
}

// True means that the id is in range, not that a card is there: an unresolved entry gives true
// with a null result, so EmptyAffector and Load test the pointer as well. Negative ids are refused
// before the cast, which would make them huge indices.
bool SpellDataSo::TryGetSpellAffectorById(int id, SpellAffectorDataBaseSo*& result) const {
    const auto& cards = table();
    if (id < 0 || static_cast<std::size_t>(id) >= cards.size()) {
        result = nullptr;
        return false;
    }
    result = cards[static_cast<std::size_t>(id)].get();
    return true;
}

SpellAffectorDataBaseSo* SpellDataSo::EmptyAffector() const {
    SpellAffectorDataBaseSo* empty = nullptr;
    if (!TryGetSpellAffectorById(0, empty) || !empty) engine::Log::error(name() + ": the empty card (id 0) is missing");
    return empty;
}

SpellSave& SpellDataSo::GetSpellSave(const SpellAffectorDataBaseSo* spell) {
    // Progress is keyed by the base card, so the levels of one spell share an entry: if the base
    // card has id 5, its higher levels also find the entry with spellId 5.
    const int id = spell ? GetSpellAffectorId(spell->GetBaseAffector()) : -1;
    if (id < 0) {
        // Nothing to key progress by: a throwaway entry, never saved.
        engine::Log::error(name() + ": no progress for a card outside the table");
        _detachedSave = SpellSave{id, false, 0};
        return _detachedSave;
    }
    for (auto& save : spellSaves) {
        if (save.spellId == id) return save;
    }
    spellSaves.push_back(SpellSave{id, false, 0});
    return spellSaves.back();
}

SpellAffectorElementDataSo* SpellDataSo::GetElementAffector(Elements element) const {
    for (const auto& ref : table()) {
        auto* card = dynamic_cast<SpellAffectorElementDataSo*>(ref.get());
        if (card && card->element == element) return card;
    }
    engine::Log::error(EnumText(element) + " Affector is missing.");
    return nullptr;
}

int SpellDataSo::GetLockedAffectorCount() const {
    const auto& preferences = engine::Engine::current().preferences();
    const auto& cards = table();
    int count = 0;
    for (std::size_t id = 0; id < cards.size(); ++id) {
        const SpellAffectorDataBaseSo* card = cards[id].get();
        // A preference that was never written reads as the default 0 and counts as locked. The
        // table index is part of the preference key, so reordering the cards would attach unlocks
        // to other cards.
        if (card && card->addInventory &&
            preferences.getInt(PlayerPrefsKeys::IsUnlockedSpell(static_cast<int>(id)), 0) == 0)
            ++count;
    }
    return count;
}

// A derived read changes the saved orders in place: operator+ returns the left order with a joined
// list, then PrepareOrder moves the cards to their saved levels and recomputes the shot. The
// joined list is kept, so the run orders have to stay empty; a card in one would be appended again
// at each such read.
SpellDataSo::Orders& SpellDataSo::GetSpellOrders(bool includeRuntime) {
    if (!includeRuntime) return savedSpellOrders;
    for (std::size_t i = 0; i < savedSpellOrders.size(); ++i) {
        const std::shared_ptr<SpellOrder> runtime = i < runtimeSpellOrders.size() ? runtimeSpellOrders[i] : nullptr;
        savedSpellOrders[i] = savedSpellOrders[i] + runtime;
        savedSpellOrders[i]->PrepareOrder();
    }
    return savedSpellOrders;
}

bool SpellDataSo::TryGetAffectorPosition(const SpellAffectorDataBaseSo* card, AffectorPosition& position, bool save) {
    position = {};
    const Orders& orders = ordersFor(save);
    for (std::size_t i = 0; i < orders.size(); ++i) {
        if (!orders[i] || !orders[i]->affectors) continue;
        const auto& slots = *orders[i]->affectors;
        for (std::size_t j = 0; j < slots.size(); ++j) {
            if (slots[j].get() == card) {
                position = {static_cast<int>(i), static_cast<int>(j)};
                return true;
            }
        }
    }
    return false;
}

bool SpellDataSo::TryGetFirstAvailableAffectorPosition(const SpellAffectorDataBaseSo* card, AffectorPosition& position,
                                                       bool save) {
    position = {};
    const Orders& orders = ordersFor(save);
    // If the empty card is missing, the null test below rejects every slot; a bare comparison
    // would accept a slot that holds null.
    const SpellAffectorDataBaseSo* empty = EmptyAffector();
    for (std::size_t i = 0; i < orders.size(); ++i) {
        if (!orders[i] || !orders[i]->affectors) continue;
        const auto& slots = *orders[i]->affectors;
        for (std::size_t j = 0; j < slots.size(); ++j) {
            const SpellAffectorDataBaseSo* target = slots[j].get();
            SpellAffectorPlaceParam param(orders[i].get(), card, target, nullptr, "");
            if (SpellbookUI::IsAvailableToPlace(param) && empty && target == empty) {
                position = {static_cast<int>(i), static_cast<int>(j)};
                return true;
            }
        }
    }
    return false;
}

// In a run the exact card is looked for first and replaced in its slot by its next level: position
// {2, 0} changes slot 0 of order 2. A card without a next level, or one not placed yet, falls
// through to the search for an empty slot, so a further copy can take a slot if the placement
// rules allow it.
bool SpellDataSo::TryAddOrLevelUpSpellAffector(SpellAffectorDataBaseSo* card, bool save) {
    if (!card) return false;
    AffectorPosition position;
    if (!save) {
        SpellAffectorDataBaseSo* next = card->GetNextLevelAffector();
        if (next && TryGetAffectorPosition(card, position, false)) {
            (*savedSpellOrders[static_cast<std::size_t>(position.x)]->affectors)[static_cast<std::size_t>(position.y)] =
                engine::Ref<SpellAffectorDataBaseSo>(next);
            SpellSignals::SpellOrdersChanged.raise();
            return true;
        }
    }
    if (!TryGetFirstAvailableAffectorPosition(card, position, save)) return false;
    // The position may come from a derived read, yet it fits here because GetSpellOrders returns
    // this same vector in both modes. The search has already checked that the order and its list
    // exist.
    Orders& orders = savedSpellOrders;
    (*orders[static_cast<std::size_t>(position.x)]->affectors)[static_cast<std::size_t>(position.y)] =
        engine::Ref<SpellAffectorDataBaseSo>(card);
    if (save) Save();
    SpellSignals::SpellOrdersChanged.raise();
    return true;
}

void SpellDataSo::ChangeSpellAffector(int spellOrderIndex, int affectorIndex, SpellAffectorDataBaseSo* targetAffector,
                                      bool withCallbacks) {
    // Bounds are tested before the order and its list are followed, and the slot count below is
    // read only when this holds. With four orders, index 4 fails here and ends in the log.
    const bool orderExists = spellOrderIndex >= 0 && static_cast<std::size_t>(spellOrderIndex) < savedSpellOrders.size() &&
                             savedSpellOrders[static_cast<std::size_t>(spellOrderIndex)] &&
                             savedSpellOrders[static_cast<std::size_t>(spellOrderIndex)]->affectors;
    if (!orderExists || affectorIndex < 0 ||
        static_cast<std::size_t>(affectorIndex) >=
            savedSpellOrders[static_cast<std::size_t>(spellOrderIndex)]->affectors->size()) {
        engine::Log::error(name() + ": no slot " + std::to_string(affectorIndex) + " in order " +
                           std::to_string(spellOrderIndex));
        return;
    }
    (*savedSpellOrders[static_cast<std::size_t>(spellOrderIndex)]->affectors)[static_cast<std::size_t>(affectorIndex)] =
        engine::Ref<SpellAffectorDataBaseSo>(targetAffector);
    if (!withCallbacks) return;
    Save();
    SpellSignals::SpellOrdersChanged.raise();
}

void SpellDataSo::ClearAllSlots(bool save) {
    const engine::Ref<SpellAffectorDataBaseSo> empty(EmptyAffector());
    for (const auto& order : ordersFor(save)) {
        if (!order || !order->affectors) continue;
        for (auto& slot : *order->affectors) slot = empty;
    }
    if (save) Save();
    SpellSignals::SpellOrdersChanged.raise();
}

// With a capacity of three, orders of 1, 1, 2 and 3 slots give 2 + 2 + 1 + 0 = 5. A missing order
// or list counts as having no slots.
int SpellDataSo::UnlockableCapacityCount(bool save) {
    int count = 0;
    for (const auto& order : ordersFor(save)) {
        const int slots = order && order->affectors ? static_cast<int>(order->affectors->size()) : 0;
        count += ConstValues::MaxSpellOrderCapacity - slots;
    }
    return count;
}

// Full orders are skipped, and the strict comparison keeps the earliest of equals: with 2, 1, 1
// and 3 slots, the second order grows to 2.
bool SpellDataSo::TryAddSpellCapacity(bool save) {
    Orders& orders = ordersFor(save);
    SpellOrder* fewest = nullptr;
    std::size_t fewestSlots = 0;
    for (const auto& order : orders) {
        if (!order || !order->affectors) continue;
        const std::size_t slots = order->affectors->size();
        if (slots > static_cast<std::size_t>(ConstValues::MaxSpellOrderCapacity) - 1) continue;
        if (!fewest || slots < fewestSlots) {
            fewest = order.get();
            fewestSlots = slots;
        }
    }
    if (!fewest) return false;
    fewest->affectors->emplace_back(EmptyAffector());
    if (save) Save();
    SpellSignals::SpellOrdersChanged.raise();
    SpellSignals::OnUnlockedNewSlot.raise();
    return true;
}

void SpellDataSo::ResetRuntimeSpellOrders(bool withCallbacks) {
    runtimeSpellOrders.clear();
    for (int i = 0; i < ConstValues::SpellOrderCount; ++i) runtimeSpellOrders.push_back(std::make_shared<SpellOrder>());
    if (!withCallbacks) return;
    // Load calls this method again, but without callbacks, which ends the recursion there.
    Load();
    SpellSignals::SpellOrdersChanged.raise();
}

void SpellDataSo::Save() { TrySave(); }

bool SpellDataSo::TrySave() {
    if (IsClone()) return true;
    for (const auto& order : savedSpellOrders) {
        if (!order) continue;
        // Edits change the slots alone, while Load rebuilds the slots from the ids, so the ids are
        // made afresh at each save.
        order->affectorIds.clear();
        if (!order->affectors) continue;
        for (const auto& slot : *order->affectors) {
            int id = GetSpellAffectorId(slot.get());
            if (id < 0) {
                // An id the table cannot read back would make the file unloadable.
                engine::Log::error(name() + ": a slot without a card of the table is saved as the empty card");
                id = 0;
            }
            order->affectorIds.push_back(id);
        }
    }
    try {
        AutoSaveS::Save();
    } catch (const std::exception& e) {
        engine::Log::error("The loadout " + name() + " cannot be saved: " + e.what());
        return false;
    }
    return !IsSaveWithheld();
}

std::shared_ptr<SpellOrder> SpellDataSo::newOrderWithEmptySlot() const {
    return std::make_shared<SpellOrder>(std::vector<SpellAffectorDataBaseSo*>{EmptyAffector()});
}

void SpellDataSo::Load() {
    AutoSaveS::Load();
    engine::Log::info(name());
    _table.clear();
    if (savedSpellOrders.empty()) {
        for (int i = 0; i < ConstValues::SpellOrderCount; ++i) savedSpellOrders.push_back(newOrderWithEmptySlot());
        // Saving is possible this early only because the new orders already have their slots.
        // Orders just read from the file have ids but no slots until the loop below has run, and
        // TrySave rebuilds the ids from the slots, so saving them here would wipe their ids.
        Save();
    }
    ResetRuntimeSpellOrders(false);
    for (auto& order : savedSpellOrders) {
        if (!order || order->affectorIds.empty()) continue;
        auto slots = std::make_shared<SpellOrder::AffectorList>();
        // A replaced card keeps its slot, so those after it stay in position: with a table of five
        // cards, ids 3, 9, 1 load as card 3, the empty card and card 1.
        for (int id : order->affectorIds) {
            SpellAffectorDataBaseSo* card = nullptr;
            if (!TryGetSpellAffectorById(id, card) || !card) {
                engine::Log::error(name() + ": the saved card id " + std::to_string(id) + " is not in the table; it loads as the empty card");
                card = EmptyAffector();
            }
            slots->emplace_back(card);
        }
        order->affectors = std::move(slots);
    }
    // Has to run after the loop, because it judges the orders by their slots. What it mends stays
    // in memory until the next save.
    repairOrders();
}

void SpellDataSo::repairOrders() {
    const auto count = static_cast<std::size_t>(ConstValues::SpellOrderCount);
    if (savedSpellOrders.size() != count) {
        engine::Log::error(name() + ": the save holds " + std::to_string(savedSpellOrders.size()) + " orders, not " +
                           std::to_string(count));
        // Surplus orders are cut from the end before missing ones are added: six orders keep the
        // first four, and two orders gain two with one empty slot each.
        savedSpellOrders.resize(std::min(savedSpellOrders.size(), count));
        while (savedSpellOrders.size() < count) savedSpellOrders.push_back(newOrderWithEmptySlot());
    }
    const auto most = static_cast<std::size_t>(ConstValues::MaxSpellOrderCapacity);
    for (std::size_t i = 0; i < savedSpellOrders.size(); ++i) {
        auto& order = savedSpellOrders[i];
        if (!order) order = std::make_shared<SpellOrder>();
        if (!order->affectors) order->affectors = std::make_shared<SpellOrder::AffectorList>();
        auto& slots = *order->affectors;
        if (slots.empty()) {
            engine::Log::error(name() + ": order " + std::to_string(i) + " has no slot; it gets an empty one");
            slots.emplace_back(EmptyAffector());
        } else if (slots.size() > most) {
            engine::Log::error(name() + ": order " + std::to_string(i) + " has " + std::to_string(slots.size()) +
                               " slots; the ones past " + std::to_string(most) + " are left out");
            slots.resize(most);
        }
    }
}

bool SpellDataSo::ApplyRemoteSpellAffectors(const std::string& documentText) {
    if (documentText.empty()) return true;
    engine::Json document;
    try {
        document = engine::JsonMapping::parse(documentText);
    } catch (const engine::JsonMappingError& e) {
        engine::Log::error(std::string("The remote spell-card document cannot be read: ") + e.what());
        return false;
    }
    const auto array = document.is_object() ? document.find("remoteSpellAffectors") : document.end();
    if (!document.is_object() || array == document.end() || !array->is_array()) {
        engine::Log::error("The remote spell-card document is not an object with the array \"remoteSpellAffectors\"");
        return false;
    }
    const auto& cards = table();
    bool allApplied = true;
    for (std::size_t i = 0; i < array->size(); ++i) {
        if (i >= cards.size()) {
            engine::Log::error("The remote spell-card document has " + std::to_string(array->size()) +
                               " cards; the table has " + std::to_string(cards.size()));
            // Elements before this one stay applied: with 10 cards and 12 elements, the first 10
            // are handled, one error is logged and the result is false. A shorter array leaves the
            // later cards as they are.
            return false;
        }
        SpellAffectorDataBaseSo* card = cards[i].get();
        if (!card || !card->CloneRemoteData((*array)[i].dump())) allApplied = false;
    }
    return allApplied;
}

engine::Json SpellDataSo::WriteRemoteSpellAffectors() const {
    engine::Json cards = engine::Json::array();
    // An unresolved card still writes an empty object, because ApplyRemoteSpellAffectors matches
    // elements to cards by position.
    for (const auto& card : table()) cards.push_back(card ? card->WriteRemoteData() : engine::Json::object());
    engine::Json document = engine::Json::object();
    document["remoteSpellAffectors"] = std::move(cards);
    return document;
}

}  // namespace hexring
