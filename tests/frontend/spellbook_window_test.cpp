#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/progression/spellbook/spellbook_ui.h"
#include "support/child_named.h"
#include "support/game_window.h"
#include "support/picture.h"
#include "support/spellbook_fixture.h"
#include "support/virtual_display.h"

namespace {

using testing_support::Picture;
using testing_support::Rgb;

// Set for the copy of this program that runs on the virtual display.
constexpr const char* kInWindowFlag = "HEXRING_SPELLBOOK_IN_WINDOW";

constexpr Rgb kGreen{0x81, 0xB2, 0x9A};
constexpr Rgb kRed{0xE0, 0x7A, 0x5F};

// Fire Bolt, Gust, Water Orb, Stone Shard, Spread Shot; Twin Shot stays locked, Ricochet and Ice
// Shard wait for their chapters (the shipped chapter locks) and stay locked too.
constexpr int kUnlocked[] = {1, 6, 11, 16, 21};

class SpellbookInWindow : public testing_support::GameInWindow {
protected:
    SpellbookInWindow() : GameInWindow(kInWindowFlag, "SpellbookScreens") {}

    void openBook() {
        for (int id : kUnlocked) engine->preferences().setInt(hexring::PlayerPrefsKeys::IsUnlockedSpell(id), 1);
        ASSERT_NO_FATAL_FAILURE(openMenu());
        // Order 1 holds two element cards, order 2 one.
        setOrders({{1, 6, 21}, {11, 0}, {0}, {0}});
        ASSERT_NO_FATAL_FAILURE(clickOn(testing_support::descendant(*menu, "TabBar/Tabs/Spellbook")));
        frames(20);
        book = engine->findObjectOfType<hexring::SpellbookUI>();
        ASSERT_NE(book, nullptr);
    }
    void setOrders(const std::vector<std::vector<int>>& ids) {
        testing_support::setSavedOrders(*hexring::ScriptableObjectManager::SpellData(), ids);
    }
    std::vector<int> order(int index) {
        return testing_support::savedOrderIds(*hexring::ScriptableObjectManager::SpellData())[static_cast<std::size_t>(index)];
    }
    engine::GameObject& slot(int order, int index) {
        return testing_support::descendant(book->gameObject(),
                                           "Orders/Order" + std::to_string(order + 1) + "/Slot" + std::to_string(index + 1));
    }
    engine::GameObject& stock(int id) {
        for (const auto& entry : book->InventorySlotList()) {
            if (entry && entry->SpellAffectorId() == id) return entry->gameObject();
        }
        throw std::runtime_error("no inventory slot of card " + std::to_string(id));
    }
    static engine::Rect rectOf(engine::GameObject& object) { return object.getComponent<engine::RectTransform>()->screenRect(); }
    // The slot's background just inside its left edge, clear of its card and of the hover frame.
    testing::AssertionResult showsBackground(const Picture& pic, engine::GameObject& object, Rgb want) {
        const engine::Rect r = rectOf(object);
        const engine::Vector2 at = box.toWindow({r.x + 14.0f, r.y + r.height * 0.5f});
        const int x = static_cast<int>(std::lround(at.x)), y = static_cast<int>(std::lround(at.y));
        if (!pic.contains(x, y)) return testing::AssertionFailure() << object.name() << " is off the picture";
        if (testing_support::near(pic.at(x, y), want, 24.0f)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << object.name() << " shows (" << pic.at(x, y)[0] << ", " << pic.at(x, y)[1] << ", "
                                           << pic.at(x, y)[2] << ") at " << x << ", " << y;
    }

    hexring::SpellbookUI* book = nullptr;
};

// The book with cards placed, a locked spell and two chapter covers; then Stone Shard dragged with
// the mouse over an order that takes it (green) and one that holds two element cards (red), and
// dropped on the first.
TEST_F(SpellbookInWindow, DragsCardsWithTheMouseUnderTheRules) {
    ASSERT_NO_FATAL_FAILURE(openBook());
    ASSERT_TRUE(shoot("spellbook_placed"));

    const engine::Vector2 from = rectOf(stock(16)).center();
    const auto fingerOver = [](engine::Rect target) { return target.center() - hexring::SpellbookUI::_fingerOffset; };
    ASSERT_NO_FATAL_FAILURE(mouseDrag(from, fingerOver(rectOf(slot(1, 1)))));
    frames(2);
    const std::optional<Picture> green = shoot("spellbook_drag_green");
    ASSERT_TRUE(green);
    EXPECT_NE(book->SelectedAffectorSlot(), nullptr);
    EXPECT_TRUE(showsBackground(*green, slot(1, 0), kGreen));
    EXPECT_TRUE(showsBackground(*green, slot(0, 0), kRed));

    ASSERT_NO_FATAL_FAILURE(mouseMove(fingerOver(rectOf(slot(1, 1))), fingerOver(rectOf(slot(0, 2))), 6));
    frames(2);
    const std::optional<Picture> red = shoot("spellbook_drag_red");
    ASSERT_TRUE(red);
    EXPECT_TRUE(showsBackground(*red, slot(1, 1), kGreen));

    ASSERT_NO_FATAL_FAILURE(mouseMove(fingerOver(rectOf(slot(0, 2))), fingerOver(rectOf(slot(1, 1))), 6));
    ASSERT_NO_FATAL_FAILURE(mouseRelease(fingerOver(rectOf(slot(1, 1)))));
    frames(4);
    EXPECT_EQ(order(1), (std::vector<int>{11, 16}));
    EXPECT_EQ(order(0), (std::vector<int>{1, 6, 21}));
    EXPECT_EQ(book->SelectedAffectorSlot(), nullptr);
    ASSERT_TRUE(shoot("spellbook_dropped"));

    // The close button hands the screen back to the home tab.
    ASSERT_NO_FATAL_FAILURE(clickOn(testing_support::descendant(book->gameObject(), "Close")));
    frames(4);
    EXPECT_FALSE(book->gameObject().activeSelf());
    EXPECT_TRUE(testing_support::descendant(*menu, "Panels/Home").activeSelf());
}

TEST(SpellbookScreens, OpenInTheWindowAndTakeMouseDrags) {
    if (!testing_support::virtualDisplayAvailable()) GTEST_SKIP() << "xvfb-run or Xvfb is not installed; the window is not tried";
    testing_support::runInWindow(kInWindowFlag, {"SpellbookInWindow.DragsCardsWithTheMouseUnderTheRules"},
                                 {"spellbook_placed", "spellbook_drag_green", "spellbook_drag_red", "spellbook_dropped"});
}

}  // namespace
