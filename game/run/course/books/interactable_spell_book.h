#pragma once

#include "engine/scene/component_of.h"
#include "game/run/course/books/interactable_spell_book_base.h"

namespace hexring {

// The bound spell book of the course.
class InteractableSpellBook : public engine::ComponentOf<InteractableSpellBook, InteractableSpellBookBase> {};

}  // namespace hexring
