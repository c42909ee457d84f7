/*
 * Holds one entry per label, keyed by instance id, with the inputs its pieces were made from. A
 * request compares those inputs with the label's present ones, lays it out again on a difference
 * and marks the entry, and the sweep uses up that mark.
 */
#include "frontend/text_layout_cache.h"

#include "engine/ui/text.h"

namespace frontend {

// The returned reference survives other labels being added, but a changed request for this label
// refills it and a sweep may drop it.
const std::vector<TextLayout::Piece>& TextLayoutCache::layout(const engine::Text& text, engine::Vector2 box) {
    auto [it, added] = _entries.try_emplace(text.instanceId());
    Entry& e = it->second;
    e.asked = true;
    if (!added && e.text == text.text() && e.fontSize == text.fontSize() && e.richText == text.richText() &&
        e.alignment == text.alignment() && e.color == text.color() && e.box == box) {
        return e.pieces;
    }
    e.text = text.text();
    e.fontSize = text.fontSize();
    e.richText = text.richText();
    e.alignment = text.alignment();
    e.color = text.color();
    e.box = box;
    e.pieces = TextLayout::layout(text.runs(), e.fontSize, e.alignment, box, e.color, _fonts);
    ++_made;
    return e.pieces;
}

void TextLayoutCache::sweep() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (!it->second.asked) {
            it = _entries.erase(it);
            continue;
        }
        it->second.asked = false;
        ++it;
    }
}

}  // namespace frontend
