/*
 * Opens the fire spell's information panel over the spell book and checks it by pixel colour, then
 * clicks upgrade and evolve and checks the texts and the panel again. The last test starts this
 * one by name in a window on a virtual display. Preferences supply the cards, tomes and money, a
 * signal opens the panel, and positions on the canvas are mapped to the picture before a colour is
 * read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/rect_transform.h"
#include "frontend/letterbox.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/progression/spellbook/spellbook_info_holder.h"
#include "support/child_named.h"
#include "support/game_window.h"
#include "support/picture.h"
#include "support/virtual_display.h"

namespace {

using testing_support::near;
using testing_support::Picture;
using testing_support::Rgb;
using testing_support::scaled;

constexpr const char* kInWindowFlag = "HEXRING_SPELL_INFO_IN_WINDOW";
constexpr Rgb kSlate{0x2B, 0x2D, 0x42};
constexpr Rgb kGreen{0x81, 0xB2, 0x9A};
constexpr Rgb kPurple{0x9B, 0x72, 0xCF};
constexpr Rgb kFire{0xEE, 0x6A, 0x3C};

// The spell book's tab, then the fire spell's information with enough cards to upgrade.
class SpellInfoInWindow : public testing_support::GameInWindow {
protected:
    SpellInfoInWindow() : GameInWindow(kInWindowFlag, "SpellInfoScreen") {}

    // A point `inset` canvas units inside the object's left edge, at its middle height, on the picture.
    Rgb leftInside(const Picture& pic, engine::GameObject& object, float inset) const {
        // The rect is in canvas units with y going up. For x 100, y 200, height 300 and an inset
        // of 20 the point is (120, 350), which the box then maps to a pixel.
        const engine::Rect r = object.getComponent<engine::RectTransform>()->screenRect();
        const engine::Vector2 at = box.toWindow({r.x + inset, r.y + r.height / 2});
        return pic.at(static_cast<int>(at.x), static_cast<int>(at.y));
    }
    // Reads the single pixel at the centre, so whatever is drawn there has to be the object's own
    // colour.
    Rgb centreOf(const Picture& pic, engine::GameObject& object) const {
        const engine::Vector2 at = box.toWindow(object.getComponent<engine::RectTransform>()->screenRect().center());
        return pic.at(static_cast<int>(at.x), static_cast<int>(at.y));
    }
};

TEST_F(SpellInfoInWindow, OverTheSpellBook) {
    auto& prefs = engine->preferences();
    // The stock is stored before the menu opens and has to cover both purchases made below; the
    // money is kept as text, not as a number.
    prefs.setInt(hexring::PlayerPrefsKeys::SuccessLevelCountInt, 2);
    prefs.setInt(hexring::PlayerPrefsKeys::CardCurrency(hexring::UpgradeCardType::CARD_FIRE), 3);
    prefs.setInt(hexring::PlayerPrefsKeys::TomeCurrencyCountInt, 3);
    prefs.setString(hexring::PlayerPrefsKeys::MoneyString, "6000");
    ASSERT_NO_FATAL_FAILURE(openMenu());
    ASSERT_NO_FATAL_FAILURE(clickOn(testing_support::descendant(*menu, "TabBar/Tabs/Spellbook")));
    frames(20);

    hexring::SpellAffectorDataBaseSo* fire = nullptr;
    // The lookup fills in the pointer, and the assertion keeps a failed one from being
    // dereferenced when the signal is raised.
    ASSERT_TRUE(hexring::ScriptableObjectManager::SpellData()->TryGetSpellAffectorById(1, fire));
    // The signal opens the panel directly, with no click on the spell in the book; two frames then
    // pass before the panel is looked at.
    hexring::SpellSignals::ShowSpellInfo.raise(*fire);
    frames(2);
    engine::GameObject& info = testing_support::descendant(*menu, "Panels/Spellbook/Info");
    ASSERT_TRUE(info.activeInHierarchy());
    const std::optional<Picture> pic = shoot("spell_info");
    ASSERT_TRUE(pic);

    // The panel's slate beside the sections, the fire frame, the green upgrade and purple evolve
    // buttons, and the top bar dimmed by the backdrop beside the panel.
    EXPECT_TRUE(near(leftInside(*pic, testing_support::child(info, "Panel"), 20.0f), kSlate, 12.0f));
    // An inset of 8 units lands on the narrow frame, where the 20 used for the panel might already
    // be past it.
    EXPECT_TRUE(near(leftInside(*pic, testing_support::descendant(info, "Panel/Hero/Frame"), 8.0f), kFire, 16.0f));
    engine::GameObject& button = testing_support::descendant(info, "Panel/Upgrade/Ready/Button");
    EXPECT_TRUE(near(centreOf(*pic, button), kGreen, 12.0f));
    engine::GameObject& evolve = testing_support::descendant(info, "Panel/Evolve/Ready/Button");
    EXPECT_TRUE(near(centreOf(*pic, evolve), kPurple, 12.0f));
    // With y going up, this is 20 units in from the left and 20 down from the top edge, beside the
    // panel and not under it.
    const engine::Vector2 topBar = box.toWindow({20.0f, engine::Screen::height() - 20.0f});
    // At 0.4 the slate (43, 45, 66) becomes about (17, 18, 26). The undimmed colour is far outside
    // the tolerance of 6, so a missing backdrop fails.
    EXPECT_TRUE(near(pic->at(static_cast<int>(topBar.x), static_cast<int>(topBar.y)), scaled(kSlate, 0.4f), 6.0f));

    // Real clicks: the upgrade spends two of the three cards for the next level, the evolve the tomes.
    ASSERT_NO_FATAL_FAILURE(clickOn(button));
    // Evolve is clicked while the panel is still open from the upgrade, so this also shows that
    // upgrading does not close it.
    ASSERT_NO_FATAL_FAILURE(clickOn(evolve));
    frames(2);
    const auto* holder = info.getComponent<hexring::SpellbookInfoHolder>();
    EXPECT_EQ(holder->txtLevel->text(), "2");
    // Three cards less the two spent leave 1, and the level after this one asks for 4.
    EXPECT_EQ(holder->txtCardCount->text(), "1/4");
    EXPECT_TRUE(testing_support::descendant(info, "Panel/Evolve/Done").activeSelf());
    const std::optional<Picture> after = shoot("spell_info_evolved");
    ASSERT_TRUE(after);
    // The same spot as before the clicks must still be slate, so the panel has stayed up in its
    // place.
    EXPECT_TRUE(near(leftInside(*after, testing_support::child(info, "Panel"), 20.0f), kSlate, 12.0f));
}

TEST(SpellInfoScreen, ShowsThePanelOverTheDimmedBook) {
    if (!testing_support::virtualDisplayAvailable()) GTEST_SKIP() << "xvfb-run or Xvfb is not installed; the window is not tried";
    // Both names given to shoot are listed, as the run is expected to produce two pictures.
    testing_support::runInWindow(kInWindowFlag, {"SpellInfoInWindow.OverTheSpellBook"}, {"spell_info", "spell_info_evolved"});
}

}  // namespace
