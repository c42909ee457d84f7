/*
 * Checks the menu's small widgets one at a time: a test builds an object from a JSON document and
 * then looks at its sprites, captions and active flags. Saved preferences and the remote
 * configuration are the state the widgets share, so the tests that depend on them set them before
 * the build. Some effects are there as soon as the object is built and others come only after a
 * step, and the tests step accordingly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/clip_animation.h"
#include "engine/data/json_reader.h"
#include "engine/data/object_document.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "engine/signals/signal_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/config/records/pet_properties.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/nav_bar_signals.h"
#include "game/menus/home/game_ui.h"
#include "game/menus/navbar/i_nav_bar_button.h"
#include "game/menus/widgets/image_template_selector.h"
#include "game/menus/widgets/sprite_switchable.h"
#include "game/menus/widgets/toggle_button.h"
#include "support/engine_fixture.h"

namespace {

using hexring::PlayerPrefsKeys;

// A tab button as the bar's own would take the lock.
class FakeTab : public engine::ComponentOf<FakeTab>, public hexring::INavBarButton {
public:
    static constexpr auto fields() { return std::tuple<>(); }
    void AddOnClickListener(ClickHandler) override {}
    void RemoveOnClickListener(const ClickHandler&) override {}
    void SetSelected(bool) override {}
    // Keeps every call instead of the last state, so a test can tell a tab that was never touched
    // from one that was unlocked.
    void SetInteractable(bool isInteractable) override { calls.push_back(isInteractable); }
    bool isSelected() const override { return false; }
    const std::string& categoryName() const override { return category; }
    std::vector<bool> calls;
    std::string category = "Pets";
};

// Makes the fake known under the type name that the JSON below uses, so it has to exist before
// such a document is instantiated.
const engine::ComponentType<FakeTab> fakeTabType("FakeNavBarButton");

// The pets tab, or any other button, with its hidden unlock caption.
std::string petButton(bool onTab) {
    // "Unlock#Text" means the Text component on the child named Unlock. Without the tab component
    // the activator has no lock to set, which is the case of a button outside the bar.
    return std::string(R"({"name": "Pets", "components": [{"type": "RectTransform"}, )") +
           (onTab ? R"({"type": "FakeNavBarButton"}, )" : "") +
           R"({"type": "PetStoreButtonActivator", "fields": {"config": "RemoteConfigs/PetRemoteConfig", "m_UnlockInfoText": "Unlock#Text"}}],
        "children": [{"name": "Unlock", "active": false, "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";
}

class Widgets : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SignalRegistry::resetAll();
        useDataFolder();
    }
    engine::GameObject& build(const std::string& document) {
        return engine::ObjectDocument::instantiate(engine::JsonReader::parse(document));
    }
    static bool logged(const std::string& text) {
        for (const auto& entry : engine::Log::entries()) {
            // Entries below the error level are passed over, so a text logged as a mere notice
            // doesn't satisfy a test.
            if (entry.level >= engine::LogLevel::Error && entry.text.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(Widgets, ASpriteSwitchableShowsItsLookAndTakesHitsOnlyWhileOnWhenAsked) {
    auto& object = build(R"({"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "SpriteSwitchable", "fields": {"image": "#Image", "enabledSprite": "gold", "disabledSprite": "grey"}}]})");
    auto& look = *object.getComponent<hexring::SpriteSwitchable>();
    auto& image = *object.getComponent<engine::Image>();
    // The second argument ties taking hits to the state. Off without it leaves the image a raycast
    // target, and off with it makes pointers pass through.
    look.SetActive(false, false);
    EXPECT_EQ(image.sprite(), "grey");
    EXPECT_TRUE(image.raycastTarget());
    look.SetActive(false, true);
    EXPECT_FALSE(image.raycastTarget());
    look.SetActive(true, true);
    EXPECT_EQ(image.sprite(), "gold");
    EXPECT_TRUE(image.raycastTarget());
    // New looks wait for the next switch.
    look.Init("arrow", "check");
    EXPECT_EQ(image.sprite(), "gold");
    look.SetActive(false, false);
    EXPECT_EQ(image.sprite(), "check");
    EXPECT_FALSE(look.active);
}

TEST_F(Widgets, AToggleButtonStartsOnUnderAnAbsentKeyAndSavesAndReportsEveryFlip) {
    const char* document = R"({"name": "Toggle", "components": [{"type": "RectTransform"}, {"type": "Button"}, {"type": "Image"},
        {"type": "ToggleButton", "fields": {"button": "#Button", "btnImage": "#Image", "onSprite": "on", "offSprite": "off",
          "prefsName": "music_toggle"}}]})";
    auto& object = build(document);
    auto& toggle = *object.getComponent<hexring::ToggleButton>();
    std::vector<bool> reported;
    // The listener is added before the first step, so it also hears the starting state. One tap
    // later the list is true, then false.
    toggle.onToggle.addListener(engine::Delegate<void(bool)>::callable(this, [&](bool on) { reported.push_back(on); }));
    step();
    EXPECT_TRUE(toggle.IsActive());
    // The default is written at the start as well as used: with -1 as the fallback, 1 can only
    // come from a saved value.
    EXPECT_EQ(e().preferences().getInt("music_toggle", -1), 1);
    EXPECT_EQ(object.getComponent<engine::Image>()->sprite(), "on");

    object.getComponent<engine::Button>()->onClick().invoke();
    EXPECT_FALSE(toggle.IsActive());
    EXPECT_EQ(e().preferences().getInt("music_toggle", -1), 0);
    EXPECT_EQ(object.getComponent<engine::Image>()->sprite(), "off");
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));

    // Saved off, the next one starts off.
    auto& again = build(document);
    step();
    EXPECT_FALSE(again.getComponent<hexring::ToggleButton>()->IsActive());
    EXPECT_EQ(again.getComponent<engine::Image>()->sprite(), "off");
}

TEST_F(Widgets, TheCurrencyGroupHidesOnTheMapTabAlone) {
    auto& group = build(R"({"name": "Counters", "components": [{"type": "RectTransform"}, {"type": "CurrencyGroupToggler"}]})");
    step();
    // The map tab comes up between the others to show that each hiding is undone. For that the
    // group has to go on hearing the signal while its own object is inactive. The lower-case "map"
    // leaves it shown, since the name is compared with its case.
    for (const char* category : {"Map", "Home", "Map", "Store", "Map", "Spellbook", "Pets", "map"}) {
        hexring::NavBarSignals::OnNavBarCategorySelected.raise(category);
        EXPECT_EQ(group.activeSelf(), std::string(category) != "Map") << category;
    }
}

TEST_F(Widgets, ThePetStoreOpensAtTheFirstPetsOfferLevelAndALockedTabTurnsDisabledAFrameOn) {
    struct Case {
        int offerLevel;
        int shownLevel;
        bool onTab;
        bool locked;
    };
    // Level 5 is below the offer level of 8 and locks the store, once on a tab and once on a plain
    // button. Level 8 meets it exactly and opens the store, and level 9 is well past an offer
    // level of 3.
    for (const Case& c : {Case{8, 5, true, true}, Case{8, 5, false, true}, Case{8, 8, true, false}, Case{3, 9, false, false}}) {
        SCOPED_TRACE("offer " + std::to_string(c.offerLevel) + ", level " + std::to_string(c.shownLevel) +
                     (c.onTab ? ", tab" : ""));
        hexring::PetProperty first;
        first.offerLevel = c.offerLevel;
        hexring::PetProperty second;
        // This level is below every shown level used here, so taking the second pet's level, or
        // the lowest of the two, would leave the locked cases open.
        second.offerLevel = 1;
        hexring::RemoteConfigContainer::AddValueOrUpdate("pets", hexring::PetProperties{2, 1.0f, {first, second}});
        e().preferences().setInt(PlayerPrefsKeys::VirtualLevelInt, c.shownLevel);

        auto& object = build(petButton(c.onTab));
        auto* tab = object.getComponent<FakeTab>();
        auto& info = *object.children().front()->getComponent<engine::Text>();
        EXPECT_EQ(info.gameObject().activeSelf(), c.locked);
        // Both locked cases have an offer level of 8, which is why the expected caption can be a
        // fixed text.
        EXPECT_EQ(info.text(), c.locked ? "Reach at Level 8" : "");
        // A locked tab keeps its place in the bar and only turns disabled, while a locked button
        // elsewhere is hidden altogether.
        EXPECT_EQ(object.activeSelf(), !c.locked || c.onTab);
        if (tab) {
            // The caption is right straight after the build, but the tab must not have been locked
            // yet: that call comes in the steps below.
            EXPECT_TRUE(tab->calls.empty());
            step(2);
            // A locked tab gets exactly one call, and an open one gets none, not even a call with
            // true.
            EXPECT_EQ(tab->calls, c.locked ? std::vector<bool>{false} : std::vector<bool>{});
        }
        // The object goes before the next case changes the configuration and the saved level.
        e().destroy(object);
        step();
    }
}

TEST_F(Widgets, APetConfigurationWithoutPetsLeavesThePetStoreOpenAndLogs) {
    // With an empty list there is no first pet to take a level from, so the store stays open, the
    // tab gets no lock call and an error is logged.
    hexring::RemoteConfigContainer::AddValueOrUpdate("pets", hexring::PetProperties{2, 1.0f, {}});
    auto& object = build(petButton(true));
    step(2);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_TRUE(object.getComponent<FakeTab>()->calls.empty());
    EXPECT_TRUE(logged("lists no pets"));
}

TEST_F(Widgets, TheStoreChestButtonWaitsForTwoBeatenBosses) {
    for (int successes : {0, 1, 2, 5}) {
        e().preferences().setInt(PlayerPrefsKeys::SuccessLevelCountInt, successes);
        auto& button = build(R"({"name": "Chest", "components": [{"type": "RectTransform"}, {"type": "ShopChestButtonActivator"}]})");
        step();
        // One success is not enough: 0 and 1 hide the button, 2 and 5 show it.
        EXPECT_EQ(button.activeSelf(), successes > 1) << successes;
    }
}

TEST_F(Widgets, TheLevelCaptionShowsTheShownLevel) {
    for (int level : {0, 1, 12}) {
        // The first pass saves nothing, so it checks the absent key, which has to read as level 1.
        // The 0 must stay at the front of the list, because the later passes save the key.
        if (level > 0) e().preferences().setInt(PlayerPrefsKeys::VirtualLevelInt, level);
        auto& caption = build(R"({"name": "Caption", "components": [{"type": "RectTransform"}, {"type": "Text"},
            {"type": "GameUI", "fields": {"txtLevel": "#Text"}}]})");
        EXPECT_EQ(caption.getComponent<engine::Text>()->text(), "Level " + std::to_string(level > 0 ? level : 1));
    }
}

TEST_F(Widgets, ATemplateIdMatchesIgnoringAsciiCaseAndAnUnknownOneThrowsAndChangesNothing) {
    auto& object = build(R"({"name": "Element", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "ClipAnimation"},
        {"type": "ImageTemplateSelector", "fields": {"image": "#Image", "templates": [
          {"id": "gold", "color": {"r": 1, "g": 0.8, "b": 0, "a": 1}, "sprite": "coin", "Animated": true},
          {"id": "Frost", "color": {"r": 0, "g": 0.5, "b": 1, "a": 1}, "sprite": "ice", "Animated": false},
          {"id": "GOLD", "sprite": "second gold"}]}}]})");
    auto& selector = *object.getComponent<hexring::ImageTemplateSelector>();
    auto& image = *object.getComponent<engine::Image>();
    auto& clip = *object.getComponent<engine::ClipAnimation>();
    step();

    // Both "gold" and the third entry, "GOLD", match when case is ignored. The sprite must be
    // "coin", so the first match wins even over a later one with the same spelling.
    selector.SetTemplate("GOLD");
    EXPECT_EQ(image.sprite(), "coin");
    EXPECT_FLOAT_EQ(image.color().g, 0.8f);
    EXPECT_TRUE(clip.isPlaying());
    selector.SetTemplate("fROST");
    EXPECT_EQ(image.sprite(), "ice");
    // The Frost template is not animated, so choosing it has to stop the clip that the gold one
    // started.
    EXPECT_FALSE(clip.isPlaying());

    // Ids are not trimmed, so "gold " with its trailing space is unknown, as is the empty id.
    // "FRÖST" must not be taken for "Frost".
    for (const char* unknown : {"silver", "", "gold ", "FRÖST"}) {
        SCOPED_TRACE(unknown);
        try {
            selector.SetTemplate(unknown);
            ADD_FAILURE() << "no throw";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "Template does not found.");
        }
        // The sprite of the last template that was found has to outlast the throw.
        EXPECT_EQ(image.sprite(), "ice");
    }
}

}  // namespace
