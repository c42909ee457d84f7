#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/auto_save_s.h"
#include "engine/data/object_document.h"
#include "engine/scene/game_object.h"
#include "engine/signals/signal_registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/fx/haptic_manager.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/progression/spellbook/spell_affector_slot_equipped.h"
#include "game/progression/spellbook/spell_affector_slot_inventory.h"
#include "game/progression/spellbook/spellbook_ui.h"
#include "game/run/combat/item_factory.h"
#include "support/child_named.h"
#include "support/engine_fixture.h"

namespace testing_support {

// The saved orders by card ids, saved; the screen hears of it as of any change.
inline void setSavedOrders(hexring::SpellDataSo& data, const std::vector<std::vector<int>>& orders) {
    data.savedSpellOrders.clear();
    for (const auto& ids : orders) {
        std::vector<hexring::SpellAffectorDataBaseSo*> cards;
        for (int id : ids) {
            hexring::SpellAffectorDataBaseSo* card = nullptr;
            EXPECT_TRUE(data.TryGetSpellAffectorById(id, card)) << id;
            cards.push_back(card);
        }
        data.savedSpellOrders.push_back(std::make_shared<hexring::SpellOrder>(cards));
    }
    data.Save();
    hexring::SpellSignals::SpellOrdersChanged.raise();
}

inline std::vector<std::vector<int>> savedOrderIds(hexring::SpellDataSo& data) {
    std::vector<std::vector<int>> out;
    for (const auto& order : data.savedSpellOrders) {
        std::vector<int> ids;
        for (const auto& slot : *order->affectors) ids.push_back(data.GetSpellAffectorId(slot.get()));
        out.push_back(ids);
    }
    return out;
}

// The shipped spell book on a canvas of its own, over the shipped loadout saving into a fresh data
// folder, every inventory spell unlocked unless a test says otherwise. Inventory cards (base ids):
//   1 Fire Bolt, 6 Gust, 11 Water Orb, 16 Stone Shard (elements) | 21 Spread Shot, 25 Twin Shot,
//   29 Ricochet, 33 Ice Shard
// Cards are dragged with the pointer through the event system, time stepped by hand.
class SpellbookFixture : public EngineFixture {
public:
    enum Card { Empty = 0, Fire = 1, Gust = 6, Water = 11, Stone = 16, Spread = 21, Twin = 25, Ricochet = 29, IceShard = 33 };
    static constexpr int AllCards[] = {Fire, Gust, Water, Stone, Spread, Twin, Ricochet, IceShard};

protected:

    void SetUp() override {
        EngineFixture::SetUp();
        engine::SignalRegistry::resetAll();
        useDataFolder();
        kelvaro::AutoSaveS::CreateRuntimeDirectory();
        for (int id : AllCards) unlock(id);
        engine::GameObject::create("Haptics").addComponent<hexring::HapticManager>();
    }

    // The screen, opened: built, shown and laid out.
    hexring::SpellbookUI& open() {
        engine::GameObject& canvas = engine::ObjectDocument::instantiate(
            {{"name", "Menu"},
             {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}}},
             {"children", {{{"name", "Spellbook"}, {"template", "UI/SpellbookPanel"}}}}});
        panel = &child(canvas, "Spellbook");
        panel->setActive(true);
        step(2);
        book = panel->getComponent<hexring::SpellbookUI>();
        EXPECT_NE(book, nullptr);
        return *book;
    }

    hexring::SpellDataSo& data() { return *hexring::ScriptableObjectManager::SpellData(); }
    hexring::SpellAffectorDataBaseSo* card(int id) {
        hexring::SpellAffectorDataBaseSo* found = nullptr;
        EXPECT_TRUE(data().TryGetSpellAffectorById(id, found)) << id;
        return found;
    }
    void unlock(int id, bool unlocked = true) {
        e().preferences().setInt(hexring::PlayerPrefsKeys::IsUnlockedSpell(id), unlocked ? 1 : 0);
    }
    void setStackLimit(int id, int limit) { e().preferences().setInt(hexring::PlayerPrefsKeys::SpellMaxStackInt(id), limit); }

    void setOrders(std::initializer_list<std::vector<int>> orders) { setSavedOrders(data(), orders); }
    std::vector<std::vector<int>> orders() { return savedOrderIds(data()); }

    // Order slot `slot` of order `order`, both from 0.
    engine::GameObject& orderSlot(int order, int slot) {
        return descendant(*panel, "Orders/Order" + std::to_string(order + 1) + "/Slot" + std::to_string(slot + 1));
    }
    hexring::SpellAffectorSlotEquipped& equipped(int order, int slot) {
        return *orderSlot(order, slot).getComponent<hexring::SpellAffectorSlotEquipped>();
    }
    hexring::SpellAffectorSlotInventory& inventory(int id) {
        for (const auto& slot : book->InventorySlotList()) {
            if (slot && slot->SpellAffectorId() == id) return *slot;
        }
        throw std::runtime_error("no inventory slot of card " + std::to_string(id));
    }
    // Copies left of each inventory card, in unlock order.
    std::vector<int> stock() {
        std::vector<int> out;
        for (const auto& slot : book->InventorySlotList()) out.push_back(slot ? slot->_count : -1);
        return out;
    }
    static engine::Vector2 centre(engine::GameObject& object) {
        return object.getComponent<engine::RectTransform>()->screenRect().center();
    }

    engine::EventSystem& pointer() { return engine::EventSystem::current(); }
    // Press at `from`, drag to where the card floats over `to` and release there, `seconds` after
    // the press (unscaled).
    void drag(engine::Vector2 from, engine::Vector2 to, double seconds = 0.5) {
        const engine::Vector2 finger = to - hexring::SpellbookUI::_fingerOffset;
        pointer().pointerDown(from);
        step();
        pointer().pointerMove(from + engine::Vector2{0.0f, 30.0f});
        step(1, seconds / 2);
        pointer().pointerMove(finger);
        pointer().pointerUp(finger);
        step(1, seconds / 2);
    }
    void drag(engine::GameObject& from, engine::GameObject& to, double seconds = 0.5) { drag(centre(from), centre(to), seconds); }

    // The notices showing now, oldest first.
    std::vector<std::string> notices() {
        std::vector<std::string> out;
        if (engine::Canvas* canvas = hexring::ItemFactory::NotificationCanvas()) {
            for (const engine::Text* text : canvas->gameObject().getComponentsInChildren<engine::Text>()) out.push_back(text->text());
        }
        return out;
    }
    std::size_t haptics() { return e().haptics().played().size(); }

    engine::GameObject* panel = nullptr;
    hexring::SpellbookUI* book = nullptr;
};

}  // namespace testing_support
