/*
 * Hands the source label's string to the label on the same object each frame; with either missing,
 * start logs it and update does nothing.
 */
#include "game/menus/layout/text_cloner.h"

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"

namespace hexring {
namespace {

const engine::ComponentType<TextCloner> componentType("TextCloner");

}  // namespace

// Looked up once, so a label added to the object later is not picked up.
void TextCloner::awake() { _myText = engine::Ref<engine::Text>(getComponent<engine::Text>()); }

void TextCloner::start() {
    // Said once; the frames after simply have nothing to copy.
    if (!_myText) engine::Log::error("TextCloner on '" + gameObject().name() + "' has no text of its own to write");
    if (!sourceText) engine::Log::error("TextCloner on '" + gameObject().name() + "' has no source text");
}

void TextCloner::update() {
    engine::Text* mine = _myText.get();
    const engine::Text* source = sourceText.get();
    if (mine && source) mine->setText(source->text());
}

}  // namespace hexring
