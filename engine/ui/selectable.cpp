/*
 * Decides whether a widget may respond now, testing its own state before asking the canvas groups,
 * and has the base constructor call UiTypes::ensureRegistered.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_types.h"

namespace engine {

Selectable::Selectable() { UiTypes::ensureRegistered(); }

bool Selectable::isInteractable() const {
    if (!_interactable || isDestroyed() || !isActiveAndEnabled()) return false;
    return CanvasGroup::stateOf(gameObject()).interactable;
}

}  // namespace engine
