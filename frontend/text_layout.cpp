/*
 * Places rich text in a box as positioned pieces of text and sprites. breakLines first cuts the
 * runs into lines, giving each piece an x from the line's start and each line its width and
 * largest size. layout then shifts the pieces by the alignment and sets them on a common baseline,
 * while measure only adds up the same lines. Lines break at newlines alone: the box's width moves
 * text but does not wrap it.
 */
#include "frontend/text_layout.h"

#include <algorithm>
#include <cfloat>

#include <imgui.h>

#include "frontend/font_set.h"

namespace frontend {
namespace {

struct Line {
    std::vector<TextLayout::Piece> pieces;
    // Grows with each piece, and so is also the x where the next one starts.
    float width = 0.0f;
    float maxSize = 0.0f;
};

// The share of the font size above the baseline, with 0.8 when there is no usable font.
float ascentRatio(const ImFont* font) { return font && font->FontSize > 0.0f ? font->Ascent / font->FontSize : 0.8f; }

std::vector<Line> breakLines(const std::vector<engine::RichTextRun>& runs, engine::Color labelColor, const FontSet& fonts) {
    // Starts with one line, so text without runs still measures one line high.
    std::vector<Line> lines(1);
    for (const auto& run : runs) {
        const engine::Color color = run.color.value_or(labelColor);
        if (run.kind == engine::RichTextRun::Kind::Sprite) {
            TextLayout::Piece p;
            p.isSprite = true;
            // An index of 0 or more wins over the name and is used as the name in digits.
            p.spriteName = run.spriteIndex >= 0 ? std::to_string(run.spriteIndex) : run.spriteName;
            p.size = run.size;
            p.width = run.size;
            p.color = color;
            p.x = lines.back().width;
            lines.back().width += p.width;
            lines.back().maxSize = std::max(lines.back().maxSize, run.size);
            lines.back().pieces.push_back(std::move(p));
            continue;
        }
        std::size_t start = 0;
        // A run may continue the line the previous run left open, since new lines come only from
        // newlines. Start may equal the size: "a\n" has length 2, so after the break start is 2,
        // and that pass adds nothing and leaves the new line open for the next run.
        while (start <= run.text.size()) {
            // A search that finds nothing returns the largest size_t, which min cuts down to the
            // end of the text.
            const std::size_t end = std::min(run.text.find('\n', start), run.text.size());
            if (end > start) {
                TextLayout::Piece p;
                p.text = run.text.substr(start, end - start);
                p.font = fonts.face(run.bold, run.italic);
                p.size = run.size;
                p.color = color;
                p.width = p.font ? p.font->CalcTextSizeA(run.size, FLT_MAX, 0.0f, p.text.c_str(), p.text.c_str() + p.text.size()).x
                                 : 0.0f;
                p.x = lines.back().width;
                lines.back().width += p.width;
                lines.back().maxSize = std::max(lines.back().maxSize, run.size);
                lines.back().pieces.push_back(std::move(p));
            } else if (end == start && end < run.text.size()) {
                // An empty stretch before a break still counts for the line's height.
                lines.back().maxSize = std::max(lines.back().maxSize, run.size);
            }
            if (end >= run.text.size()) break;
            lines.emplace_back();
            lines.back().maxSize = 0.0f;
            start = end + 1;
        }
    }
    return lines;
}

}  // namespace

std::vector<TextLayout::Piece> TextLayout::layout(const std::vector<engine::RichTextRun>& runs, float baseSize,
                                                  engine::Alignment alignment, engine::Vector2 box, engine::Color labelColor,
                                                  const FontSet& fonts) {
    std::vector<Line> lines = breakLines(runs, labelColor, fonts);
    float blockHeight = 0.0f;
    for (Line& line : lines) {
        // A line nothing gave a size to, such as the one after a final newline, takes the label's
        // base size.
        if (line.maxSize <= 0.0f) line.maxSize = baseSize;
        blockHeight += line.maxSize * lineHeight;
    }
    const int a = static_cast<int>(alignment);
    // The values count along rows of three: 5 gives row 1 and column 2, which is middle right.
    const int row = a / 3;     // upper, middle, lower
    const int column = a % 3;  // left, centre, right
    // A block taller than the box gets a negative top when centred or lower, so it sticks out
    // above.
    float top = row == 0 ? 0.0f : (row == 1 ? (box.y - blockHeight) * 0.5f : box.y - blockHeight);
    // The regular face's ratio serves every piece, sprites included, so mixed faces share one
    // baseline.
    const float asc = ascentRatio(fonts.face(false, false));
    std::vector<Piece> out;
    for (Line& line : lines) {
        const float height = line.maxSize * lineHeight;
        const float left = column == 0 ? 0.0f : (column == 1 ? (box.x - line.width) * 0.5f : box.x - line.width);
        // Half of the line's spare height goes above the text. With a ratio of 0.8 and a largest
        // size of 40 the baseline lies 32 below that, and a piece of size 20 starts 16 lower than
        // the largest.
        const float baseline = top + (height - line.maxSize) * 0.5f + line.maxSize * asc;
        for (Piece& p : line.pieces) {
            p.x += left;
            p.y = baseline - p.size * asc;
            out.push_back(std::move(p));
        }
        top += height;
    }
    return out;
}

engine::Vector2 TextLayout::measure(const std::vector<engine::RichTextRun>& runs, float baseSize, const FontSet& fonts) {
    // The colour has no effect on the size; breakLines just needs one.
    const std::vector<Line> lines = breakLines(runs, engine::Color::white(), fonts);
    engine::Vector2 size;
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width);
        // Must follow the same height rule as layout, or a box sized by this would not fit the
        // text placed in it.
        size.y += (line.maxSize > 0.0f ? line.maxSize : baseSize) * lineHeight;
    }
    return size;
}

}  // namespace frontend
