#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/alignment.h"
#include "engine/ui/rich_text_run.h"

struct ImFont;

namespace frontend {

class FontSet;

// Places a label's rich-text runs in its box with the real font: lines break only where the text
// does, each line as tall as 1.2 times the largest size on it, runs on one line share a baseline,
// and the block sits in the box as the alignment says. Units are the label's own (canvas units for
// the UI); x runs right from the box's left edge and y down from its top edge.
class TextLayout {
public:
    struct Piece {
        bool isSprite = false;
        std::string text;        // for text
        std::string spriteName;  // for a sprite: its name, or its index as text
        ImFont* font = nullptr;
        float size = 0.0f;
        engine::Color color;
        float x = 0.0f;  // left edge
        float y = 0.0f;  // top of the glyph box, `size` tall
        float width = 0.0f;
    };

    static constexpr float lineHeight = 1.2f;

    static std::vector<Piece> layout(const std::vector<engine::RichTextRun>& runs, float baseSize,
                                     engine::Alignment alignment, engine::Vector2 box, engine::Color labelColor,
                                     const FontSet& fonts);
    // Width of the widest line and height of all, as the last layout of these runs would give.
    static engine::Vector2 measure(const std::vector<engine::RichTextRun>& runs, float baseSize, const FontSet& fonts);
};

}  // namespace frontend
