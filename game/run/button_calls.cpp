/*
 * Runs a list of bound calls when the button on the same object is clicked. awake subscribes
 * Clicked, which hands onClick to BoundCalls, and onDestroy unsubscribes it.
 */
#include "game/run/button_calls.h"

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "engine/ui/button.h"
#include "game/run/bound_calls.h"

namespace hexring {
namespace {

const engine::ComponentType<ButtonCalls> componentType("ButtonCalls");

using Listener = engine::Delegate<void()>;

}  // namespace

void ButtonCalls::awake() {
    auto* button = getComponent<engine::Button>();
    if (!button) {
        engine::Log::error("ButtonCalls on " + gameObject().name() + " has no button beside it");
        return;
    }
    button->onClick().addListener(Listener::bind<&ButtonCalls::Clicked>(*this));
}

void ButtonCalls::onDestroy() {
    // The button is looked up again and may be missing, either from the start or because it was
    // removed first.
    if (auto* button = getComponent<engine::Button>()) button->onClick().removeListener(Listener::bind<&ButtonCalls::Clicked>(*this));
}

void ButtonCalls::Clicked() { BoundCalls::Invoke(onClick); }

}  // namespace hexring
