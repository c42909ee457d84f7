/*
 * Builds the settings widgets from small JSON documents and drives them as a player would, through
 * button clicks and calls bound by name. A tap on a switch has to show in three places: the saved
 * preference, the service it controls and the icon's sprite. The panel test follows the scale of
 * the content object, which is how the settings open and close.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/data/json_reader.h"
#include "engine/data/object_document.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "engine/signals/signal_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/fx/haptic_manager.h"
#include "game/foundation/fx/sound_manager.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/menus/settings/haptic_ui.h"
#include "game/menus/settings/settings_ui.h"
#include "game/menus/settings/sound_ui.h"
#include "game/run/bound_call.h"
#include "game/run/bound_calls.h"
#include "support/engine_fixture.h"

namespace {

using hexring::PlayerPrefsKeys;

// A settings switch: its button and its two-look icon.
std::string switchDocument(const std::string& type) {
    // The type is put in twice, as the object's name and as the switch component's type. A value
    // such as "#Image" refers to a component on the same object, so the button, image and sprite
    // switch have to be listed along with it.
    return R"({"name": ")" + type + R"(", "components": [{"type": "RectTransform"}, {"type": "Button"},
        {"type": "Image"}, {"type": "SpriteSwitchable", "fields": {"image": "#Image", "enabledSprite": "on", "disabledSprite": "off"}},
        {"type": ")" + type + R"(", "fields": {"spriteSwitchable": "#SpriteSwitchable", "click": "#Button"}}]})";
}

class Settings : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Signals outlive a single test. The panel test adds a listener that refers to one of its
        // local variables, and this reset keeps such a listener from being called in a later test.
        engine::SignalRegistry::resetAll();
        useDataFolder();
        engine::GameObject::create("Sounds").addComponent<hexring::SoundManager>();
        haptics = &engine::GameObject::create("Haptics").addComponent<hexring::HapticManager>();
    }

    engine::GameObject& build(const std::string& document) {
        auto& object = engine::ObjectDocument::instantiate(engine::JsonReader::parse(document));
        // A frame passes before the object is handed back, so the tests see the components after
        // their first step.
        step();
        return object;
    }
    static std::string look(engine::GameObject& object) { return object.getComponent<engine::Image>()->sprite(); }

    hexring::HapticManager* haptics = nullptr;
};

TEST_F(Settings, OnFirstLaunchBothSwitchesAreOnAndATapTurnsOneOffAndBack) {
    struct Switch {
        const char* type;
        const char* key;
        // Whether the switched service is on now.
        std::function<bool()> applied;
    };
    // Each check reads the service itself, the engine's volume or the manager's flag, so a switch
    // that only saved its value would fail.
    const Switch switches[] = {
        {"SoundUI", PlayerPrefsKeys::SoundsActiveInt, [this] { return e().listenerVolume() == 1.0f; }},
        {"HapticUI", PlayerPrefsKeys::HapticsInt, [this] { return haptics->isActive; }},
    };
    for (const Switch& sw : switches) {
        SCOPED_TRACE(sw.type);
        engine::GameObject& object = build(switchDocument(sw.type));
        EXPECT_TRUE(sw.applied());
        EXPECT_EQ(look(object), "on");
        // On is only the default here: nothing is saved until the player taps.
        EXPECT_FALSE(e().preferences().hasKey(sw.key));

        object.getComponent<engine::Button>()->onClick().invoke();
        // The fallback of -1 tells a saved 0 from a key that was never written.
        EXPECT_EQ(e().preferences().getInt(sw.key, -1), 0);
        EXPECT_FALSE(sw.applied());
        EXPECT_EQ(look(object), "off");

        object.getComponent<engine::Button>()->onClick().invoke();
        EXPECT_EQ(e().preferences().getInt(sw.key, -1), 1);
        EXPECT_TRUE(sw.applied());
        EXPECT_EQ(look(object), "on");

        // Saved off, a fresh switch starts off and applies it.
        object.getComponent<engine::Button>()->onClick().invoke();
        // The old switch is destroyed and a frame passes, so only the fresh one can act on the
        // service below.
        e().destroy(object);
        step();
        // Both services are turned on by hand, so finding one off afterwards can only mean that
        // the fresh switch applied the saved 0.
        e().setListenerVolume(1.0f);
        haptics->isActive = true;
        engine::GameObject& again = build(switchDocument(sw.type));
        EXPECT_FALSE(sw.applied());
        EXPECT_EQ(look(again), "off");
    }
}

TEST_F(Settings, ThePanelOpensAndClosesByScaleOverTheTabBarAndThePrivacyButtonAsksThePublisher) {
    engine::GameObject& settings = build(R"({"name": "Settings", "components": [{"type": "Canvas", "fields": {"sortingOrder": 3}},
        {"type": "RectTransform"}, {"type": "SettingsUI", "fields": {"content": "Panel"}}],
      "children": [{"name": "Panel", "scale": {"x": 0, "y": 0, "z": 0}, "components": [{"type": "RectTransform"}]}]})");
    // The document asks for order 3, but the canvas has to end up with the component's own
    // constant.
    EXPECT_EQ(settings.getComponent<engine::Canvas>()->sortingOrder(), hexring::SettingsUI::SortingOrder);
    auto* ui = settings.getComponent<hexring::SettingsUI>();
    engine::GameObject& panel = *ui->content;

    // As the panel's buttons call it.
    auto call = [&](const char* method, const char* argument) {
        hexring::BoundCall bound;
        bound.target = engine::Ref<engine::Object>(settings);
        bound.method = method;
        bound.argument = argument;
        hexring::BoundCalls::Invoke(bound);
    };
    call("SettingsUI.SettingsContentSetActive", "true");
    EXPECT_EQ(panel.transform().localScale(), engine::Vector3::one());
    // This is neither true nor false, so the call must change nothing. It is tried while the panel
    // is open, since reading it as false would show at once as a scale of zero.
    call("SettingsUI.SettingsContentSetActive", "maybe");
    EXPECT_EQ(panel.transform().localScale(), engine::Vector3::one());
    call("SettingsUI.SettingsContentSetActive", "false");
    EXPECT_EQ(panel.transform().localScale(), engine::Vector3::zero());

    int asked = 0;
    hexring::OsprelSignals::ShowPrivacyPolicy.add(engine::Delegate<void()>::callable(this, [&] { ++asked; }));
    call("SettingsUI.ShowPrivacy", "");
    EXPECT_EQ(asked, 1);
}

}  // namespace
