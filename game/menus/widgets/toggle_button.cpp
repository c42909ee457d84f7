/*
 * Keeps a button's on/off state in step with its sprite and saved preference. Init subscribes
 * Toggle to clicks and restores the state; from then on changes pass through SetOnOff, which also
 * tells the listeners.
 */
#include "game/menus/widgets/toggle_button.h"

#include "engine/engine.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/data/player_prefs_keys.h"

namespace hexring {
namespace {

const engine::ComponentType<ToggleButton> componentType("ToggleButton");

using Click = engine::Delegate<void()>;

engine::Preferences& prefs() { return engine::Engine::current().preferences(); }

}  // namespace

void ToggleButton::Init() {
    if (engine::Button* b = button.get()) b->onClick().addListener(Click::bind<&ToggleButton::Toggle>(*this));
    // Restoring uses SetOnOff too, so start-up writes the key back and raises onToggle. Only a
    // stored 1 reads as on.
    SetOnOff(prefs().getInt(prefsName, PlayerPrefsKeys::ToggleButtonDefault) == 1);
}

void ToggleButton::onDestroy() {
    if (engine::Button* b = button.get()) b->onClick().removeListener(Click::bind<&ToggleButton::Toggle>(*this));
}

void ToggleButton::SetOnOff(bool active) {
    _isActive = active;
    if (engine::Image* image = btnImage.get()) image->setSprite(active ? onSprite : offSprite);
    prefs().setInt(prefsName, active ? 1 : 0);
    onToggle.invoke(_isActive);
}

}  // namespace hexring
