#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/alignment.h"
#include "frontend/text_layout.h"

namespace engine {
class Text;
}

namespace frontend {

class FontSet;

// Each label's pieces from one frame to the next: a label is parsed and laid out again only when
// something the layout reads differs from the last time (its text, font size, rich-text switch,
// alignment, colour or box), however it came to change. Labels not asked for between two sweeps
// are forgotten.
class TextLayoutCache {
public:
    explicit TextLayoutCache(const FontSet& fonts) : _fonts(fonts) {}

    const std::vector<TextLayout::Piece>& layout(const engine::Text& text, engine::Vector2 box);
    // Drops the labels not asked for since the last sweep; once a frame.
    void sweep();

    // Layouts worked out so far, and labels held, for checks.
    std::size_t layoutsMade() const { return _made; }
    std::size_t size() const { return _entries.size(); }

private:
    struct Entry {
        std::string text;
        float fontSize = 0.0f;
        bool richText = false;
        engine::Alignment alignment = engine::Alignment::UpperLeft;
        engine::Color color;
        engine::Vector2 box;
        std::vector<TextLayout::Piece> pieces;
        bool asked = false;
    };

    const FontSet& _fonts;
    std::unordered_map<std::uint64_t, Entry> _entries;  // by instance id, never reused
    std::size_t _made = 0;
};

}  // namespace frontend
