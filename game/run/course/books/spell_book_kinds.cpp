/*
 * Defines one component type object for each concrete book class, pairing the class with its own
 * name as a string.
 */
#include "engine/scene/component_types.h"
#include "game/run/course/books/interactable_spell_book.h"
#include "game/run/course/books/interactable_spell_scroll.h"

namespace hexring {
namespace {

const engine::ComponentType<InteractableSpellBook> bookType("InteractableSpellBook");
const engine::ComponentType<InteractableSpellScroll> scrollType("InteractableSpellScroll");

}  // namespace
}  // namespace hexring
