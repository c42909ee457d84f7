#pragma once

#include "engine/scene/component_of.h"
#include "game/run/course/books/interactable_spell_book_base.h"

namespace hexring {

// The rolled spell scroll of the course: a spell book in another look.
class InteractableSpellScroll : public engine::ComponentOf<InteractableSpellScroll, InteractableSpellBookBase> {};

}  // namespace hexring
