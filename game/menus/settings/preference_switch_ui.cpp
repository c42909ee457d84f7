/*
 * Runs a setting stored as 1 for on and 0 for off. The stored number is read anew at each step,
 * and no copy is kept here. start applies and draws it; a tap saves the flipped value first, then
 * does the same.
 */
#include "game/menus/settings/preference_switch_ui.h"

#include "engine/engine.h"
#include "engine/signals/delegate.h"

namespace hexring {
namespace {

using Click = engine::Delegate<void()>;

engine::Preferences& prefs() { return engine::Engine::current().preferences(); }

}  // namespace

int PreferenceSwitchUI::Saved() const { return prefs().getInt(Key(), DefaultValue()); }

bool PreferenceSwitchUI::IsOn() const { return Saved() == 1; }

void PreferenceSwitchUI::UpdateVisuals() {
    // The false leaves the raycast target alone, so showing "off" does not stop the image taking
    // taps.
    if (SpriteSwitchable* look = spriteSwitchable.get()) look->SetActive(IsOn(), false);
}

void PreferenceSwitchUI::OnClick() {
    // Saved before Apply, because IsOn reads the store.
    prefs().setInt(Key(), 1 - Saved());
    Apply(IsOn());
    UpdateVisuals();
}

void PreferenceSwitchUI::awake() {
    if (engine::Button* button = click.get()) button->onClick().addListener(Click::bind<&PreferenceSwitchUI::OnClick>(*this));
}

void PreferenceSwitchUI::start() {
    Apply(IsOn());
    UpdateVisuals();
}

void PreferenceSwitchUI::onDestroy() {
    if (engine::Button* button = click.get()) button->onClick().removeListener(Click::bind<&PreferenceSwitchUI::OnClick>(*this));
}

}  // namespace hexring
