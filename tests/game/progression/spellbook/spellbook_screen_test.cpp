/*
 * Drives the spell book screen with simulated presses and drags, then reads back the orders, the
 * stock, the notices, the haptics and the info requests. Most tests open the screen, set the
 * orders by card id, act, and compare the result; a 0 in an order is an empty slot. Table tests
 * rebuild the fixture between rows by calling TearDown and SetUp themselves. Later tests raise
 * signals or change locks, capacity and stack limits to see how the open screen and its listeners
 * respond.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/signals/delegate.h"
#include "engine/tween/tweens.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/progression/spellbook/spell_fake_locked_manager.h"
#include "game/progression/upgrades/upgrade_manager.h"
#include "support/spellbook_fixture.h"

namespace {

using hexring::SpellbookUI;
using testing_support::descendant;
using hexring::SpellSignals;
using Orders = std::vector<std::vector<int>>;

class SpellbookScreen : public testing_support::SpellbookFixture {
protected:
    // Also called by hand between table rows on the same test object, so the recordings are
    // cleared here; otherwise an earlier row's taps would be counted again.
    void SetUp() override {
        SpellbookFixture::SetUp();
        infoShown.clear();
        events.clear();
        SpellSignals::ShowSpellInfo.add(engine::Delegate<void(hexring::SpellAffectorDataBaseSo&)>::callable(
            this, [this](hexring::SpellAffectorDataBaseSo& spell) { infoShown.push_back(spell.affectorName); }));
        hexring::OsprelSignals::OsprelEvent.add(
            engine::Delegate<void(const std::string&, const std::vector<hexring::CustomParams>&)>::callable(
                this, [this](const std::string& type, const std::vector<hexring::CustomParams>& parameters) {
                    // The parameter list is checked before its first entry is read, and std::get
                    // throws if that entry holds something other than a string.
                    if (type == "spell_info_button_clicked" && !parameters.empty()) {
                        events.push_back(type + ":" + std::get<std::string>(parameters[0].Value));
                    }
                }));
    }

    // Names of the spells whose info was requested, in the order the signal arrived.
    std::vector<std::string> infoShown;
    std::vector<std::string> events;
};

// Where a drag starts or ends.
enum class At { Inventory, OtherInventory, Empty, Filled, Same, None, Disabled };

// The book for the drop table: order 1 full, order 2 with one empty slot, order 4 with a single
// slot (its other two not there). Fire, Gust, Spread and Twin are placed; the other four are in stock.
const Orders kLoadout{{SpellbookScreen::Fire, SpellbookScreen::Empty, SpellbookScreen::Spread},
                      {SpellbookScreen::Gust, SpellbookScreen::Empty},
                      {SpellbookScreen::Empty},
                      {SpellbookScreen::Twin}};
// Stock in unlock order: Fire, Gust, Water, Stone, Spread, Twin, Ricochet, Ice Shard.
const std::vector<int> kStock{0, 0, 1, 1, 0, 0, 1, 1};

TEST_F(SpellbookScreen, DropsMoveSwapOrReturnCardsAndRefuseWhatTheRulesForbid) {
    struct Case {
        const char* name;
        // Also decides what a refused or accepted drop can change: Water comes out of stock, while
        // Fire leaves a slot that must be emptied or refilled.
        bool fromInventory;  // Water from the inventory, else Fire from order 1's first slot
        At target;
        Orders orders;
        std::vector<int> stock;
        bool haptic;
        std::vector<std::string> notices;
    };
    // Here 1 is Fire, 6 Gust, 11 Water, 21 Spread and 25 Twin. Water dropped on Gust turns {6, 0}
    // into {11, 0}; in the stock list the second entry, Gust, rises from 0 to 1 and the third,
    // Water, falls from 1 to 0.
    const Case cases[] = {
        {"inventory onto the inventory", true, At::OtherInventory, kLoadout, kStock, true, {}},
        {"inventory onto an empty slot", true, At::Empty, {{1, 0, 21}, {6, 11}, {0}, {25}}, {0, 0, 0, 1, 0, 0, 1, 1}, true, {}},
        {"inventory onto a filled slot: the card there goes back", true, At::Filled, {{1, 0, 21}, {11, 0}, {0}, {25}},
         {0, 1, 0, 1, 0, 0, 1, 1}, true, {}},
        {"inventory onto itself", true, At::Same, kLoadout, kStock, false, {}},
        {"inventory onto nothing", true, At::None, kLoadout, kStock, false, {}},
        {"inventory onto a slot the order lacks", true, At::Disabled, kLoadout, kStock, false, {""}},
        {"order slot onto the inventory: emptied", false, At::Inventory, {{0, 0, 21}, {6, 0}, {0}, {25}},
         {1, 0, 1, 1, 0, 0, 1, 1}, true, {}},
        {"order slot onto an empty slot: moved", false, At::Empty, {{0, 0, 21}, {6, 1}, {0}, {25}}, kStock, true, {}},
        {"order slot onto a filled slot: swapped", false, At::Filled, {{6, 0, 21}, {1, 0}, {0}, {25}}, kStock, true, {}},
        {"order slot onto itself", false, At::Same, kLoadout, kStock, false, {}},
        {"order slot onto nothing", false, At::None, kLoadout, kStock, false, {}},
        {"order slot onto a slot the order lacks", false, At::Disabled, kLoadout, kStock, false, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        setOrders({kLoadout[0], kLoadout[1], kLoadout[2], kLoadout[3]});
        // Confirms the starting stock before the drag, so that a wrong setup stops the test here
        // instead of looking like a wrong drop.
        ASSERT_EQ(stock(), kStock);
        engine::GameObject& source = c.fromInventory ? inventory(Water).gameObject() : orderSlot(0, 0);
        engine::Vector2 to{540.0f, 1800.0f};  // the title bar: no slot
        switch (c.target) {
            case At::Inventory: to = centre(inventory(Water).gameObject()); break;
            case At::OtherInventory: to = centre(inventory(Stone).gameObject()); break;
            case At::Empty: to = centre(orderSlot(1, 1)); break;
            case At::Filled: to = centre(orderSlot(1, 0)); break;
            case At::Same: to = centre(source); break;
            case At::Disabled: to = centre(orderSlot(3, 2)); break;
            case At::None: break;
        }
        drag(centre(source), to);
        EXPECT_EQ(orders(), c.orders);
        EXPECT_EQ(stock(), c.stock);
        // Haptics cannot be worked out from the orders: Water dropped on Stone in the inventory
        // changes nothing, yet still gives one.
        EXPECT_EQ(haptics(), c.haptic ? 1u : 0u);
        EXPECT_EQ(notices(), c.notices);
        // Whether the drop was taken, refused or missed, the drag has to end with no slot selected
        // and the preview hidden.
        EXPECT_EQ(book->SelectedAffectorSlot(), nullptr);
        EXPECT_FALSE(descendant(*panel, "Preview").activeSelf());
        // Each row gets a fresh fixture. The closing SetUp also leaves a live one after the last
        // row, for the TearDown that the test framework calls itself.
        TearDown();
        SetUp();
    }
}

TEST_F(SpellbookScreen, AnOrderHoldsAtMostTwoElementCards) {
    struct Case {
        const char* name;
        Orders before;
        // A function rather than a reference, because the table is built before the screen is
        // opened and the fixture is rebuilt after every row. The object is looked up only when the
        // drag begins.
        std::function<engine::GameObject&()> source;
        std::pair<int, int> target;
        Orders after;
        std::vector<std::string> notices;
    };
    const std::string tooMany = SpellbookUI::TooManyElementsMessage;
    const auto fromStock = [this](int id) { return [this, id]() -> engine::GameObject& { return inventory(id).gameObject(); }; };
    const auto fromSlot = [this](int order, int slot) {
        return [this, order, slot]() -> engine::GameObject& { return orderSlot(order, slot); };
    };
    // With 1, 6 and 11 as elements, {1, 6, 0} is already at the limit. Water is refused even on
    // top of the 1, where {11, 6, 0} would hold just two, while moving the 1 to the last slot
    // gives {0, 6, 1} and passes because the card comes from the same order.
    const Case cases[] = {
        {"a third element into an empty slot", {{1, 6, 0}, {0}, {0}, {0}}, fromStock(Water), {0, 2}, {{1, 6, 0}, {0}, {0}, {0}}, {tooMany}},
        {"a third element onto one of the two", {{1, 6, 0}, {0}, {0}, {0}}, fromStock(Water), {0, 0}, {{1, 6, 0}, {0}, {0}, {0}}, {tooMany}},
        {"a second element", {{1, 0, 0}, {0}, {0}, {0}}, fromStock(Water), {0, 1}, {{1, 11, 0}, {0}, {0}, {0}}, {}},
        {"any other card beside two elements", {{1, 6, 0}, {0}, {0}, {0}}, fromStock(Ricochet), {0, 2}, {{1, 6, 29}, {0}, {0}, {0}}, {}},
        {"an element moved within its order of two", {{1, 6, 0}, {0}, {0}, {0}}, fromSlot(0, 0), {0, 2}, {{0, 6, 1}, {0}, {0}, {0}}, {}},
        {"an element from another order into two", {{1, 6, 0}, {11}, {0}, {0}}, fromSlot(1, 0), {0, 2}, {{1, 6, 0}, {11}, {0}, {0}}, {tooMany}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        setOrders({c.before[0], c.before[1], c.before[2], c.before[3]});
        drag(c.source(), orderSlot(c.target.first, c.target.second));
        EXPECT_EQ(orders(), c.after);
        EXPECT_EQ(notices(), c.notices);
        // In this table a drop either raises a notice or gives one haptic, never both.
        EXPECT_EQ(haptics(), c.notices.empty() ? 1u : 0u);
        TearDown();
        SetUp();
    }
}

// The card a swap sends back into the source order is judged too: the source may not end with
// three element cards, whichever way the swap is dragged.
TEST_F(SpellbookScreen, ASwapThatWouldLeaveThreeElementsInEitherOrderIsRefused) {
    struct Case {
        const char* name;
        Orders before;
        std::pair<int, int> from, to;
        Orders after;
        // The notice belongs to the order that would become too full, not to the drop target:
        // dragging from {0, 0} to {1, 0} in the crowded book shows it over {0, 0}.
        std::pair<int, int> noticeAt;  // the slot under the notice; {-1, -1} for none
    };
    // Swapping the 29 with the 11 would turn the first order into {11, 1, 6}, three elements. In
    // the last row that order holds one element, so the same swap ends in {11, 1, 0} and is
    // allowed.
    const Orders crowded{{29, 1, 6}, {11, 0}, {0}, {0}};
    const Case cases[] = {
        {"ricochet out, water back into two elements", crowded, {0, 0}, {1, 0}, crowded, {0, 0}},
        {"water into two elements over the ricochet", crowded, {1, 0}, {0, 0}, crowded, {0, 0}},
        {"ricochet out, water back beside one element", {{29, 1, 0}, {11, 0}, {0}, {0}}, {0, 0}, {1, 0},
         {{11, 1, 0}, {29, 0}, {0}, {0}}, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        setOrders({c.before[0], c.before[1], c.before[2], c.before[3]});
        drag(orderSlot(c.from.first, c.from.second), orderSlot(c.to.first, c.to.second));
        EXPECT_EQ(orders(), c.after);
        if (c.noticeAt.first < 0) {
            EXPECT_EQ(notices(), std::vector<std::string>{});
            EXPECT_EQ(haptics(), 1u);
        } else {
            EXPECT_EQ(notices(), std::vector<std::string>{SpellbookUI::TooManyElementsMessage});
            EXPECT_EQ(haptics(), 0u);
            const std::vector<engine::Text*> shown =
                hexring::ItemFactory::NotificationCanvas()->gameObject().getComponentsInChildren<engine::Text>();
            // The position check below reads the first text, so exactly one must exist; a failure
            // here leaves the test before that access.
            ASSERT_EQ(shown.size(), 1u);
            const engine::Vector2 at = centre(orderSlot(c.noticeAt.first, c.noticeAt.second));
            // Only the horizontal position is compared, to within one unit.
            EXPECT_NEAR(shown[0]->transform().position().x, at.x, 1.0f);
        }
        TearDown();
        SetUp();
    }
}

// A release within 0.1 s of its press is a tap, drag or not: nothing moves, and only an unlocked
// inventory card with its info button shown opens its info.
TEST_F(SpellbookScreen, TapsOpenTheInfoOfAnUnlockedCardAndMoveNothing) {
    struct Case {
        const char* name;
        // The two parts add up to the time held: 0.05 + 0.05 is 0.1 s and still a tap, 0.05 + 0.05
        // + 1/60 is about 0.117 s and no longer one, and the slower drag takes 0.15 s.
        double firstHalf, secondHalf;  // press to move, move to release (unscaled seconds)
        bool dragged;
        int card;
        bool locked;
        bool infoButtonShown;
        std::vector<std::string> info;
        Orders after;
    };
    const Orders loadout{{1, 0, 0}, {0}, {0}, {0}};
    const Case cases[] = {
        {"a tap of 0.1 s", 0.05, 0.05, false, Water, false, true, {"Water Orb"}, loadout},
        {"a press held just over 0.1 s", 0.05, 0.05 + 1.0 / 60.0, false, Water, false, true, {}, loadout},
        // The finger ends over no inventory card: nothing opens either.
        {"a drag released within 0.1 s", 0.05, 0.05, true, Water, false, true, {}, loadout},
        {"a slower drag moves the card", 0.05, 0.1, true, Water, false, true, {}, {{1, 11, 0}, {0}, {0}, {0}}},
        {"a tap on a locked card", 0.05, 0.05, false, Water, true, true, {}, loadout},
        {"a tap on a card without its info button", 0.05, 0.05, false, Water, false, false, {}, loadout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unlock(c.card, !c.locked);
        open();
        setOrders({loadout[0], loadout[1], loadout[2], loadout[3]});
        hexring::SpellAffectorSlotInventory& slot = inventory(c.card);
        slot.btnInfo->gameObject().setActive(c.infoButtonShown);
        const engine::Vector2 from = centre(slot.gameObject()) + engine::Vector2{0.0f, -60.0f};
        // Taking the finger offset off the slot's centre makes finger plus offset fall exactly on
        // that centre, so the slower drag lands in the second slot.
        const engine::Vector2 to = c.dragged ? centre(orderSlot(0, 1)) - SpellbookUI::_fingerOffset : from;
        // The press lands at a quarter second, where 0.1 s later reads as no more than 0.1 s.
        pointer().pointerDown(from);
        // Advances the clock to exactly 0.25 s. Opening the screen and setting the orders must
        // have used less than that, or the step would be negative.
        step(1, 0.25 - e().clock().unscaledTime());
        if (c.dragged) {
            pointer().pointerMove(from + engine::Vector2{0.0f, 30.0f});
            pointer().pointerMove(to);
        }
        step(1, c.firstHalf);
        // The release is queued before the step, so it is handled in the frame that step advances.
        // That is why secondHalf counts towards the time held.
        pointer().pointerUp(to);
        step(1, c.secondHalf);
        EXPECT_EQ(infoShown, c.info);
        // A tap that opens the info also sends one click event, and a tap or drag that opens
        // nothing sends none.
        EXPECT_EQ(events.size(), c.info.size());
        EXPECT_EQ(orders(), c.after);
        EXPECT_EQ(book->SelectedAffectorSlot(), nullptr);
        TearDown();
        SetUp();
    }
}

TEST_F(SpellbookScreen, EmptyLockedOrSpentCardsCannotBePickedUp) {
    unlock(Stone, false);
    open();
    setOrders({{1, 0, 0}, {0}, {0}, {0}});
    // Four reasons to refuse a pick-up: Fire's only copy is already in the first order, Stone is
    // locked, the first order's second slot is empty, and the second order has no second slot.
    for (engine::GameObject* from : {&inventory(Fire).gameObject(), &inventory(Stone).gameObject(), &orderSlot(0, 1), &orderSlot(1, 1)}) {
        SCOPED_TRACE(from->name());
        // The target is an existing empty slot, so a drop there would show up in the orders if a
        // pick-up got through. Nothing should change, which lets the four drags share one screen.
        drag(*from, orderSlot(2, 0));
        EXPECT_EQ(orders(), (Orders{{1, 0, 0}, {0}, {0}, {0}}));
    }
    EXPECT_EQ(haptics(), 0u);
}

// The chest screen pays card prizes only for the kinds the book answers for, unlocked.
TEST_F(SpellbookScreen, TheBookTellsTheHubItsSlotsCardKindsAndLocks) {
    unlock(Stone, false);
    open();
    const auto infos = hexring::SpellSignals::InventorySlots();
    // The loop indexes both lists together, so their sizes must match before it starts.
    ASSERT_EQ(infos.size(), book->InventorySlotList().size());
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const hexring::SpellAffectorSlotInventory& slot = *book->InventorySlotList()[i];
        SCOPED_TRACE(slot.SpellAffectorId());
        EXPECT_EQ(infos[i].upgradeCardType, slot.spellAffector->upgradeCardType);
        EXPECT_EQ(infos[i].isLocked, slot.SpellAffectorId() == Stone);
        EXPECT_EQ(infos[i].slot.get(), &slot.gameObject());
    }
    // Once the panel is gone the request must come back empty, not with entries for destroyed
    // slots.
    e().destroyImmediate(*panel->parent());
    EXPECT_TRUE(hexring::SpellSignals::InventorySlots().empty());
}

TEST_F(SpellbookScreen, ASlotAddedByACapacityStepPoofsOnlyWhenTheOrdersChange) {
    // Set before opening, so these slots belong to the screen's first look. The third order has
    // one slot, which makes its second position, {2, 1}, the one that the capacity step adds.
    setOrders({{1, 0, 0}, {0, 0}, {0}, {0, 0}});
    open();
    // Walks all twelve positions, including those an order lacks, so a poof in a wrong place would
    // be caught as well.
    const auto poofs = [this] {
        std::vector<std::pair<int, int>> shown;
        for (int order = 0; order < 4; ++order) {
            for (int slot = 0; slot < 3; ++slot) {
                if (descendant(orderSlot(order, slot), "Poof").activeSelf()) shown.emplace_back(order, slot);
            }
        }
        return shown;
    };
    EXPECT_TRUE(poofs().empty()) << "the screen's first look shows what it finds";
    EXPECT_FALSE(equipped(2, 1).enabled());
    EXPECT_TRUE(descendant(orderSlot(2, 1), "Locked").activeSelf());
    ASSERT_TRUE(data().TryAddSpellCapacity(true));
    EXPECT_EQ(poofs(), (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_TRUE(equipped(2, 1).enabled());
    EXPECT_FALSE(descendant(orderSlot(2, 1), "Locked").activeSelf());
}

TEST_F(SpellbookScreen, AChapterLockedSpellShowsItsChapterUntilUnlocked) {
    hexring::SpellFakeLockedManager::Init();
    // The chapter number counts from zero: 1 here is shown as "CHAPTER 2" on the cover.
    hexring::SpellFakeLockedManager::SetSpellLockedByDefault("Ricochet", 1);
    open();
    const auto cover = [this](int id) -> engine::GameObject& { return *inventory(id).fakeLockedObj; };
    EXPECT_TRUE(cover(Ricochet).activeSelf());
    EXPECT_EQ(descendant(cover(Ricochet), "Label").getComponent<engine::Text>()->text(), "AVAILABLE AT\nCHAPTER 2");
    EXPECT_FALSE(cover(IceShard).activeSelf());
    hexring::SpellFakeLockedManager::UnlockSpell("Ricochet");
    // Raised after the unlock so that the open screen looks at the locks again.
    SpellSignals::SpellOrdersChanged.raise();
    EXPECT_FALSE(cover(Ricochet).activeSelf());
}

TEST_F(SpellbookScreen, ARaisedStackLimitPulsesTheCountOnce) {
    open();
    engine::Text& count = *inventory(Water).txtCount;
    // Read before any pulse, as the resting colour that the count has to return to.
    const engine::Color rest = count.color();
    EXPECT_EQ(count.text(), "x1");
    // A first signal with an unchanged limit, to show that the pulse comes from the higher limit
    // and not from the signal alone.
    SpellSignals::SpellOrdersChanged.raise();
    EXPECT_FALSE(engine::Tweens::isTweeningTarget(count.gameObject())) << "nothing was raised";
    setStackLimit(Water, 2);
    SpellSignals::SpellOrdersChanged.raise();
    EXPECT_EQ(count.text(), "x2");
    step(6);  // 0.1 s into the first swing
    EXPECT_GT(count.transform().localScale().x, 1.1f);
    EXPECT_LT(count.color().r, rest.r - 0.2f);
    // Together with the 6 frames before, 54 frames at 60 per second make 0.9 s, past the 0.8 s
    // that the four swings last. Scale and colour must then be back at rest and the tween gone.
    step(48);  // four swings of 0.2 s in all
    EXPECT_NEAR(count.transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(count.color().r, rest.r, 1e-4f);
    EXPECT_NEAR(count.color().b, rest.b, 1e-4f);
    EXPECT_FALSE(engine::Tweens::isTweeningTarget(count.gameObject()));
}

// The new-spell upgrade is worth buying while a locked spell of the book is not held for a later
// chapter, or while nothing is held at all.
TEST_F(SpellbookScreen, TheNewSpellUpgradeWaitsForTheChapterOfTheLockedSpells) {
    struct Case {
        const char* name;
        std::vector<int> locked;
        std::vector<std::string> heldBack;
        bool unlockable;
    };
    // An unlocked book does not settle the answer: with nothing locked it is true while nothing is
    // held, but false once Ricochet is held. When Water is locked and only Ricochet is held, Water
    // is still there to be won, so the answer is true.
    const Case cases[] = {
        {"nothing locked, nothing held", {}, {}, true},
        {"a locked spell not held", {Water}, {"Ricochet"}, true},
        {"only held spells locked", {Ricochet}, {"Ricochet"}, false},
        {"nothing locked, one held", {}, {"Ricochet"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int id : c.locked) unlock(id, false);
        // The held spells are kept behind static calls, outside the fixture, so each row calls
        // Init before adding its own.
        hexring::SpellFakeLockedManager::Init();
        for (const std::string& name : c.heldBack) hexring::SpellFakeLockedManager::SetSpellLockedByDefault(name, 1);
        open();
        auto& upgrades = engine::GameObject::create("Upgrades").addComponent<hexring::UpgradeManager>();
        // The panel exists only after open, so the manager is created afterwards and given it by
        // hand.
        upgrades._spellbookUI = panel;
        EXPECT_EQ(upgrades.NewSpellUnlockable(), c.unlockable);
        TearDown();
        SetUp();
    }
}

}  // namespace
