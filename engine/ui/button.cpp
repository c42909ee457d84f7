/*
 * Passes a click on to the listeners only while the button is interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::onPointerClick(PointerEventData&) {
    if (!isInteractable()) return;
    _onClick.invoke();
}

}  // namespace engine
